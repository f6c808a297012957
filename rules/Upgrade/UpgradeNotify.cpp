/*
 * Decides the red dots for upgrading, enhancing and evolving, in the campaign and in the monster
 * event. The Can methods answer from the player's records and the tables, and the Update methods
 * post those answers as badges. Prices are compared with the result of Money, so coins from a
 * running battle can light a dot. Each upgrade dot joins its enhance and evolve answers and also
 * shows while its tab has never been opened.
 */
#include "core/Data/Player.h"
#include "rules/Common/BadgeRules.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Upgrade/UpgradeHelper.h"

namespace {

// Coins earned in the running battle count as if already banked.
std::int64_t Money(ResourceID currency) {
  UserInfo& user = Player::CurrentUser();
  std::int64_t inBattle = user.GetResource(ResourceID::CoinInGame);
  std::int64_t banked = user.GetResource(currency);
  // With 100 banked and 40 in battle the result is 140, whichever currency was asked for.
  return inBattle > 0 ? banked + inBattle : banked;
}

// Either upgrade's price (also at the top level) or the unlock of a locked line-up unit is affordable.
template <class Record>
bool CanEnhance(const Record& record, std::int64_t money) {
  float foodSpeed = 0;
  float baseHp = 0;
  ResourceData foodPrice;
  ResourceData hpPrice;
  // Called for the prices alone; the returned last-row flag is ignored.
  record.IsMaxFoodProgression(foodSpeed, foodPrice);
  record.IsMaxBaseHpProgression(baseHp, hpPrice);
  if (money >= foodPrice.value || money >= hpPrice.value) return true;
  const auto& units = DesignTableOf<UnitStatConfig>();
  for (const auto& [unitId, unlocked] : record.CurrentUnits)
    if (!unlocked && money >= units.GetUnlockData(unitId)) return true;
  return false;
}

}  // namespace

bool UpgradeHelper::CanEnhanceNotify() { return CanEnhance(Player::CurrentUser(), Money(ResourceID::Coin)); }

bool UpgradeHelper::CanMonsterEnhanceNotify() {
  return CanEnhance(Player::CurrentUserEvent(), Money(ResourceID::MonsterCoin));
}

bool UpgradeHelper::CanEvolveNotify() {
  UserInfo& user = Player::CurrentUser();
  bool canAct = true;
  const AgeData* age = DesignTableOf<TimelineConfig>().GetAgeData(user.CurrentTimeLine, user.CurPlayerAgeIndex);
  // canAct stays true only if the age exists, its price is affordable and it is not the timeline's
  // last; in other cases timeline travel decides. The null test must come first because the price
  // is read through age.
  if (!age || Money(ResourceID::Coin) < age->evolveData.value || user.IsMaxAgeInCurrentTimeline())
    canAct = user.CanTravelTimeline;
  if (HoldsTab(user.ClickedTab, BadgeType::Evolution) && !canAct) return false;
  // Applies to unopened tabs as well: the dot stays dark until BattleCount reaches 3.
  return user.BattleCount > 2;
}

bool UpgradeHelper::CanMonsterEvolveNotify() {
  UserInfoEvent& event = Player::CurrentUserEvent();
  const auto& ages = DesignTableOf<MonsterTimelineConfig>().items;
  // The age index is 1-based. An index of 0 becomes -1 and wraps to a huge value, which fails the
  // size test below and leaves blocked true.
  std::size_t row = static_cast<std::size_t>(event.CurPlayerAgeIndex - 1);
  bool blocked = true;
  // An unaffordable price keeps blocked true; an affordable one leaves only the last age as an
  // obstacle.
  if (row < ages.size() && Money(ResourceID::MonsterCoin) >= ages[row].evolveData.value)
    blocked = event.IsMaxAgeInCurrentTimeline();
  return !(HoldsTab(Player::CurrentUser().ClickedTab, BadgeType::MonsterEvolution) && blocked);
}

void UpgradeHelper::UpdateEnhanceNotify() { PostBadgeFlag(BadgeType::Enhance, CanEnhanceNotify()); }

void UpgradeHelper::UpdateEvolveNotify() { PostBadgeFlag(BadgeType::Evolution, CanEvolveNotify()); }

void UpgradeHelper::UpdateUpgradeNotify() {
  bool neverOpened = !HoldsTab(Player::CurrentUser().ClickedTab, BadgeType::Upgrade);
  PostBadgeFlag(BadgeType::Upgrade, CanEnhanceNotify() || CanEvolveNotify() || neverOpened);
}

void UpgradeHelper::UpdateMonsterEnhanceNotify() {
  PostBadgeFlag(BadgeType::MonsterEnhance, CanMonsterEnhanceNotify());
}

void UpgradeHelper::UpdateMonsterEvolveNotify() {
  PostBadgeFlag(BadgeType::MonsterEvolution, CanMonsterEvolveNotify());
}

void UpgradeHelper::UpdateMonsterUpgradeNotify() {
  bool neverOpened = !HoldsTab(Player::CurrentUser().ClickedTab, BadgeType::MonsterUpgrade);
  PostBadgeFlag(BadgeType::MonsterUpgrade, CanMonsterEnhanceNotify() || CanMonsterEvolveNotify() || neverOpened);
}
