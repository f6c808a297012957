/*
 * Shows a resource pack in one of three states: for sale at a price, claimable for an ad, or out
 * of claims with a countdown in place of the price. SetData picks the state from the table row and
 * the player's saved claim count. PurchaseOnClick then either buys through the store or shows a
 * rewarded ad, whose success leads to OnViewAdsSuccess. Both paths end in a store UI notification,
 * so that listeners can read the new state.
 */
#include "popups/Store/ResourcePackSlot.h"

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/Sprites/SpriteHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "popups/Store/StorePurchase.h"
#include "rules/Store/StoreHelper.h"
#include "services/Mediation/AdsManager.h"

// The countdown writes into the price label, which therefore serves as price, claim counter and
// timer. Nothing is passed for its second callback.
ResourcePackSlot::ResourcePackSlot()
    : countdown(
          [this](std::int64_t seconds) {
            if (priceTagText) priceTagText->text = TimeConstant::FormatTime(seconds);
          },
          {}) {}

ResourcePackSlot* ResourcePackSlot::Build(engine::Transform* parent, const std::string& name) {
  auto* slot = StoreItemSlot::Build<ResourcePackSlot>(parent, name);
  engine::Transform* under = slot->gameObject()->transform();
  slot->resourceIcon = AddWidget<engine::Image>(under, "resourceIcon");
  slot->resourceText = AddWidget<engine::Text>(under, "resourceText");
  slot->redNoticeAds = AddWidget<engine::Image>(under, "RedNoticeAds")->gameObject();
  return slot;
}

// The id is stored before the row is looked up, so PackId reports it even when no row exists and
// the rest of the slot is left untouched.
void ResourcePackSlot::SetData(int id) {
  packId = id;
  const ResourcePackIAP* row = StoreHelper::GetResourcePack(id);
  if (!row) return;
  if (iapIcon) iapIcon->sprite = StoreHelper::GetIcon(id);
  bool notice = false;
  if (row->IsAdsPack()) {
    const StorePackData* entry = Player::CurrentUser().StorePackSaveData.Find(id);
    // A missing save entry counts as no claims left, which greys the button and starts the
    // countdown.
    const int left = entry ? entry->adsCountRemain : 0;
    notice = left > 0;
    if (purchaseButton) {
      purchaseButton->interactable = left > 0;
      if (engine::Image* image = purchaseButton->image())
        image->sprite =
            IconHelper::GetButtonSprite(std::string(left > 0 ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON));
    }
    if (left > 0) {
      if (priceTagText) priceTagText->text = TextFormat::Format(ADS_PACK_TEXT, left, row->freeAdsNumber);
    } else {
      const DateTime now = TimeManager::Now();
      // The time left is the start of the next day minus now, in seconds: at 22:30:00 that is
      // 5400. The token ties the countdown to this object's lifetime.
      countdown.UpdateCountDownUI(
          TimeConstant::TotalSecond(TimeConstant::StartOfNextDay(now)) - TimeConstant::TotalSecond(now),
          GetCancellationTokenOnDestroy());
    }
  } else if (priceTagText) {
    priceTagText->text = StorePurchase::Price(*row);
  }
  if (redNoticeAds) redNoticeAds->SetActive(notice);
  const ResourceData& reward = row->rewardResource;
  if (resourceIcon)
    resourceIcon->sprite = SpriteHelper::LoadSprite("Sprites/" + std::to_string(static_cast<int>(reward.resourceType)));
  if (resourceText) resourceText->text = TextFormat::Format("{0}", reward.value);
}

void ResourcePackSlot::PurchaseOnClick() {
  const ResourcePackIAP* row = StoreHelper::GetResourcePack(packId);
  if (!row) return;
  if (!row->IsAdsPack()) {
    // The store grants the pack and flies it in.
    StorePurchase::Buy(*row, *this, [] { NotificationCenter::Instance().Post(NT::UpdateStoreUI); });
    return;
  }
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  // The ad can outlast the slot, so the callback holds a handle and tests it instead of using this
  // directly.
  engine::Handle<ResourcePackSlot> self(this);
  AdsManager::Instance()->ShowRewardAds("resource_pack",
                                        [self] {
                                          if (self) self->OnViewAdsSuccess();
                                        },
                                        {});
}

// Pays out one claim after a watched ad. HandleAds must come before the notification, so that
// listeners read the lowered count, and before the balance is read below.
void ResourcePackSlot::OnViewAdsSuccess() {
  UserInfo& user = Player::CurrentUser();
  const ResourcePackIAP* row = StoreHelper::GetResourcePack(packId);
  const StorePackData* entry = user.StorePackSaveData.Find(packId);
  // Checked again now: a second ad watched before the first refreshed the slot must not pay past the claims.
  if (!row || !entry || entry->adsCountRemain <= 0) return;
  AdsManager::Instance()->ShowBannerAd();
  user.HandleAds(packId);
  NotificationCenter::Instance().Post(NT::UpdateStoreUI);
  const ResourceData& reward = row->rewardResource;
  // The balance already includes the reward, so subtracting it gives the amount before the claim:
  // 150 now with a reward of 50 gives 100.
  ResourceVisualDisplayer::Instance()->ShowVisualResources(reward, engine::Vector3::zero(), 0.2f,
                                                           user.GetResource(reward.resourceType) - reward.value);
}
