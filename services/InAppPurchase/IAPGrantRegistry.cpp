/*
 * Maps store product ids to the functions that grant them. FromShop walks the shop tables once and
 * registers closures that hold copies of the row data they need, so a later grant does not depend
 * on the config object. GrantProduct runs the grant of any registered product, while GrantPack
 * leaves out those of kind CallerShown. The grants look up the current player when they run,
 * change that player's data and, where a screen depends on it, post notifications afterwards.
 */
#include "services/InAppPurchase/IAPGrantRegistry.h"

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/Utilities/Constants/GameConfigUtils.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

constexpr float Spread = 0.2f;

void Post(std::initializer_list<std::string_view> subjects) {
  for (std::string_view subject : subjects) NotificationCenter::Instance().Post(subject);
}

// A reward the store itself shows: added, flown to its counter from the balance before it, and reported.
void GrantShown(const ResourceData& reward, const std::string& source, const std::string& productId, bool updateUi) {
  UserInfo& user = Player::CurrentUser();
  user.AddResource(reward.resourceType, reward.value, updateUi);
  // Read after the reward is added, so that subtracting the reward gives the counter's starting
  // point: 100 plus a reward of 50 reads 150, and the visual starts from 100.
  const std::int64_t after = user.GetResource(reward.resourceType);
  ResourceVisualDisplayer::Instance()->ShowVisualResources(reward, engine::Vector3::zero(), Spread,
                                                           after - reward.value);
  const std::string name = engine::EnumToString(reward.resourceType);
  FirebaseManager::Instance()->TrackBuyResourceEvent("Resource", name, name, source, productId, reward.value, after);
}

// Without a saved record for the key nothing is marked, and the caller's grant goes on.
void MarkOfferBought(int key) {
  if (FlashSaleData* record = Player::CurrentUser().FlashSaleSaveData().Find(key)) record->isPurchased = true;
}

void GrantRune(int runeId, int times) {
  for (int i = 0; i < times; ++i) Player::CurrentUser().AddRune(runeId, 1);
}

// The offers' fixed places in the flash-sale rows; the other rows are rune offers keyed by the rune id.
enum class OfferPlace { One, Two, Three, Timeline, Rune };
// The place comes from the row's position, not its id, so reordering the flash-sale table changes
// what a purchase grants. Index 2 is Three and 9 is Timeline, while 3 to 8 and anything from 10 up
// are Rune.
OfferPlace PlaceOf(std::size_t index) {
  switch (index) {
    case 0:
      return OfferPlace::One;
    case 1:
      return OfferPlace::Two;
    case 2:
      return OfferPlace::Three;
    case 9:
      return OfferPlace::Timeline;
    default:
      return OfferPlace::Rune;
  }
}

IAPGrantRegistry::Grant FlashSaleGrant(const FlashSalePackIAP& pack, OfferPlace place) {
  // 0 stands for a row without runes; the default case below then only marks the offer and posts.
  const int firstRune = pack.runeId.empty() ? 0 : pack.runeId.front();
  switch (place) {
    case OfferPlace::Timeline:
      return [pack](bool callerWaiting) {
        MarkOfferBought(pack.id);
        // The interface update is held back while a caller is waiting, so callerWaiting is passed
        // on inverted.
        for (const ResourceData& entry : pack.resourceData)
          Player::CurrentUser().AddResource(entry.resourceType, entry.value, !callerWaiting);
        Post({NT::UpdateFlashSaleEvent});
      };
    case OfferPlace::Rune:
      // The rune of the row bought, whichever offer a popup shows when the store answers.
      return [id = pack.id](bool) {
        MarkOfferBought(id);
        GrantRune(id, 1);
        Post({NT::UpdateGachaUI, NT::UpdateFlashSaleEvent});
      };
    default:
      // Place Three gives three copies of the first rune, One and Two give a single copy.
      return [id = pack.id, firstRune, times = place == OfferPlace::Three ? 3 : 1](bool) {
        MarkOfferBought(id);
        if (firstRune != 0) GrantRune(firstRune, times);
        Post({NT::UpdateGachaUI, NT::UpdateFlashSaleEvent});
      };
  }
}

// The row's id decides which grant is built. An id that matches none of the three constants gives
// an empty function, which FromShop leaves unregistered.
IAPGrantRegistry::Grant PremiumGrant(const FlashSalePremiumIAP& row) {
  if (row.id == GameConfigUtils::SHOP_PREMIUM_HERO)
    return [row](bool) {
      UserInfo& user = Player::CurrentUser();
      // Only an existing store record is marked; the hero is added either way.
      if (StorePackData* entry = user.StorePackSaveData.Find(row.id)) entry->isPurchased = true;
      user.AddHeroPremium(row.rewardId);
      Post({NT::UpdateGachaUI, NT::UpdateFlashSaleEvent, NT::UpdateStoreUI});
    };
  if (row.id == GameConfigUtils::FLASH_SALE_PREMIUM_HERO)
    return [row](bool) {
      MarkOfferBought(row.id);
      Player::CurrentUser().AddHeroPremium(row.rewardId);
      Post({NT::UpdateGachaUI, NT::UpdateFlashSaleEvent});
    };
  if (row.id == GameConfigUtils::FLASH_SALE_PREMIUM_SKILL)
    return [row](bool) {
      MarkOfferBought(row.id);
      Player::CurrentUser().AddSkillPremium(row.rewardId, GameConfigUtils::SKILL_PREMIUM_FRAGMENT_COUNT);
      Post({NT::UpdateGachaUI, NT::UpdateFlashSaleEvent});
    };
  return nullptr;
}

// The event's bonuses come with the first purchase of the event: the event-end reset takes them back once.
IAPGrantRegistry::Grant MonsterEventGrant(const MonsterEventPackIAP& pack) {
  return [pack](bool callerWaiting) {
    UserInfo& user = Player::CurrentUser();
    StorePackData* entry = user.StorePackSaveData.Find(pack.id);
    // The first purchase may find no record. One is created as not purchased and looked up again,
    // so the test below treats it like a record that was there but unused.
    if (!entry) {
      user.StorePackSaveData.Set(pack.id, StorePackData(0, false));
      entry = user.StorePackSaveData.Find(pack.id);
    }
    // The flag is set together with the bonuses and keeps them from stacking: two purchases add
    // the essence twice but the bonuses once.
    if (!entry->isPurchased) {
      entry->isPurchased = true;
      user.UpdateStatBonus(StatType::BonusMonsterCoinGained, pack.bonusMonsterCoinGained);
      user.UpdateStatBonus(StatType::BonusMonsterFoodGained, pack.bonusMonsterFoodGained);
    }
    // The pack supplies only the amount; the resource added is Essence whatever type the pack's
    // reward names.
    user.AddResource(ResourceID::Essence, pack.rewardResource.value, !callerWaiting);
    Post({NT::UpdateStoreUI});
  };
}

}  // namespace

IAPGrantRegistry IAPGrantRegistry::FromShop(const ShopConfig& shop) {
  IAPGrantRegistry registry;
  // The closure copies the pack, because the loop's reference ends with the shop config.
  for (const ResourcePackIAP& pack : shop.items)
    registry.Add(pack.androidPackId, Kind::ResourcePack,
                 [pack](bool) { GrantShown(pack.rewardResource, "Shop", pack.androidPackId, false); });
  // Only the first row of this table is registered, and an empty table registers nothing.
  if (!shop.gameSpeedPackIAP.empty())
    registry.Add(shop.gameSpeedPackIAP.front().androidPackId, Kind::CallerShown, [](bool) {
      UserInfo& user = Player::CurrentUser();
      user.SpeedUpBought = true;
      user.SpeedUpRemain = 0;
      Post({NT::UpdateStoreUI, NT::UpdateSpeedToggle});
    });
  if (!shop.gameSkipAdsIAP.empty())
    registry.Add(shop.gameSkipAdsIAP.front().androidPackId, Kind::CallerShown,
                 [days = shop.gameSkipAdsIAP.front().timeActive](bool) {
                   UserInfo& user = Player::CurrentUser();
                   // Time still running is extended, otherwise counting starts from today's date.
                   // With 7 days bought, an expiry on the 10th moves to the 17th; without one, a
                   // purchase on the 3rd runs to the 10th.
                   const DateTime base = user.IsSkipAds() ? user.TimeExpireSkipAds : TimeManager::Now().Date();
                   user.TimeExpireSkipAds = base.AddDays(days);
                 });
  // The condition tests whether PremiumGrant returned a function, so GrantProduct cannot reach an
  // empty one from these rows.
  for (const FlashSalePremiumIAP& row : shop.flashSalePremiumIAP)
    if (Grant grant = PremiumGrant(row)) registry.Add(row.androidPackId, Kind::CallerShown, std::move(grant));
  // Turning off ads and adding the pack's rewards are one grant; each reward is shown and tracked
  // separately.
  for (const RemoveADsIAP& pack : shop.removeAdsIAPs)
    registry.Add(pack.androidPackId, Kind::RemoveAds, [pack](bool) {
      Player::CurrentUser().IsRemoveAds = true;
      for (const ResourceData& reward : pack.rewards) GrantShown(reward, "RemoveAds", pack.androidPackId, true);
    });
  for (const MonsterEventPackIAP& pack : shop.monsterEventPackIap)
    registry.Add(pack.androidPackId, Kind::CallerShown, MonsterEventGrant(pack));
  // An index loop, because PlaceOf needs the row's position.
  for (std::size_t i = 0; i < shop.flashSalePackIAP.size(); ++i) {
    const FlashSalePackIAP& pack = shop.flashSalePackIAP[i];
    registry.Add(pack.androidPackId, Kind::CallerShown, FlashSaleGrant(pack, PlaceOf(i)));
  }
  return registry;
}

void IAPGrantRegistry::Add(const std::string& productId, Kind kind, Grant grant) {
  // A row without a product id is skipped, so looking up an empty id finds nothing.
  if (!productId.empty()) grants.emplace(productId, Entry{kind, std::move(grant)});
}

bool IAPGrantRegistry::GrantProduct(const std::string& productId, bool callerWaiting) const {
  auto found = grants.find(productId);
  // False means the id is not registered and nothing was granted.
  if (found == grants.end()) return false;
  found->second.grant(callerWaiting);
  return true;
}

bool IAPGrantRegistry::GrantPack(const std::string& productId) const {
  auto found = grants.find(productId);
  // Products whose result the caller has to show are refused just like unknown ids, before
  // anything is granted. The others run with callerWaiting false, since no caller is waiting.
  if (found == grants.end() || found->second.kind == Kind::CallerShown) return false;
  found->second.grant(false);
  return true;
}
