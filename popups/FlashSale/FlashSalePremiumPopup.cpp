/*
 * Offers the hero or the skill fragment of one premium offer for sale. Opening, the end of the
 * countdown and a finished purchase all lead to ReloadUI, which either draws the running offer or
 * closes the popup. That makes it the one place that decides whether the offer still stands.
 */
#include "popups/FlashSale/FlashSalePremiumPopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/GameConfigUtils.h"
#include "popups/Store/StorePurchase.h"
#include "rules/Skill/SkillHelper.h"
#include "rules/Store/StoreHelper.h"

engine::Controller* FlashSalePremiumPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<FlashSalePremiumPopup>();
  popup->goHero = AddWidget<engine::RectTransform>(root.transform(), "goHero")->gameObject();
  popup->goSkill = AddWidget<engine::RectTransform>(root.transform(), "goSkill")->gameObject();
  popup->imgIconSkill = AddWidget<engine::Image>(popup->goSkill->transform(), "imgIconSkill");
  popup->AddOfferWidgets(root, "txtTime", "txtPrice");
  return popup;
}

void FlashSalePremiumPopup::OnSet(const engine::SceneData& data) {
  // Opened without an id, the popup keeps the one from last time.
  if (const int* id = data.As<int>()) premiumId = *id;
  ReloadUI();
}

void FlashSalePremiumPopup::ReloadUI() {
  UserInfo& user = Player::CurrentUser();
  const FlashSalePremiumIAP* row = StoreHelper::GetFlashSalePremiumById(premiumId);
  FlashSaleData* record = user.FlashSaleSaveData().Find(premiumId);
  // The config and the record are tested along with the offer's state because the code below reads
  // through both pointers.
  if (!user.CheckFlashSalePremiumActive(premiumId) || !row || !record) {
    CloseSelf();
    return;
  }
  // Written straight into the user's saved record, on each reload that finds the offer running.
  record->isTriggered = true;
  const bool hero = premiumId == GameConfigUtils::FLASH_SALE_PREMIUM_HERO;
  if (goHero) goHero->SetActive(hero);
  if (goSkill) goSkill->SetActive(!hero);
  // Only the skill's icon is set from the config; for the hero, switching its object on is all
  // that is done.
  if (!hero && imgIconSkill)
    imgIconSkill->sprite = SkillHelper::GetSkillIcon(SkillHelper::GetSkillIconName(row->rewardId));
  const std::int64_t remaining = record->SecondsLeft(row->packDuration);
  if (remaining > 0) {
    // Set here so that the label is right at once and does not depend on when the countdown first
    // writes to it.
    if (packTimeText) packTimeText->text = EndInText(remaining);
    StartCountdown(remaining);
  }
  if (priceTag) priceTag->text = StorePurchase::Price(*row);
}

void FlashSalePremiumPopup::OnCountdownEnd() { ReloadUI(); }

void FlashSalePremiumPopup::OnClickPurchase() {
  const FlashSalePremiumIAP* row = StoreHelper::GetFlashSalePremiumById(premiumId);
  // Looked up again at the tap, as the row found by ReloadUI is not kept; an unknown id buys
  // nothing.
  if (!row) return;
  // The store grants the hero or the fragment; bought, the offer is over and the popup closes.
  StorePurchase::Buy(*row, *this, [this] { ReloadUI(); });
}
