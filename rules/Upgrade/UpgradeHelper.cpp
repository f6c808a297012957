/*
 * Applies the paid and ad-funded upgrades to the campaign and event records. A paid upgrade reads
 * the price of the current level, returns without a callback at the last row, then deducts the
 * price, raises the level and runs the callback. The price must be read before the level moves, or
 * the next row's price would be charged. Ad upgrades skip the price and move several rows at once.
 */
#include "rules/Upgrade/UpgradeHelper.h"

#include <algorithm>

#include "core/Data/Player.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

constexpr int AdsUpgradeLevels = 3;

int RowCount() { return static_cast<int>(DesignTableOf<UpgradeConfig>().items.size()); }

void Run(const UpgradeHelper::Action& callback) {
  // Calling an empty std::function throws std::bad_function_call, and the default argument is
  // empty.
  if (callback) callback();
}

std::int64_t PlayerHpAtLevel(int level) {
  const auto& rows = DesignTableOf<UpgradeConfig>().items;
  // Level 1 is index 0; at() throws std::out_of_range for level 0 or a level past the last row.
  return rows.at(static_cast<std::size_t>(level - 1)).playerHp;
}

}  // namespace

void UpgradeHelper::UpgradeFood(const Action& callback) {
  UserInfo& user = Player::CurrentUser();
  float foodSpeed = 0;
  ResourceData price;
  // The call also fills in price; foodSpeed is only there to satisfy the signature.
  if (user.IsMaxFoodProgression(foodSpeed, price)) return;
  user.AddResource(price.resourceType, -price.value, true);
  ++user.CurFoodLevel;
  user.Tutorial.Complete(SoftTutorialType::FirstUpgrade);
  Run(callback);
}

void UpgradeHelper::UpgradeHpBase(const Action& callback) {
  UserInfo& user = Player::CurrentUser();
  float baseHp = 0;
  ResourceData price;
  if (user.IsMaxBaseHpProgression(baseHp, price)) return;
  user.AddResource(ResourceID::Coin, -price.value, true);
  ++user.CurBaseHpLevel;
  user.Tutorial.Complete(SoftTutorialType::FirstUpgrade);
  Run(callback);
}

void UpgradeHelper::UpgradeMonsterFood(const Action& callback) {
  UserInfoEvent& event = Player::CurrentUserEvent();
  float foodSpeed = 0;
  ResourceData price;
  if (event.IsMaxFoodProgression(foodSpeed, price)) return;
  Player::CurrentUser().AddResource(ResourceID::MonsterCoin, -price.value, true);
  ++event.CurFoodLevel;
  Run(callback);
}

void UpgradeHelper::UpgradeMonsterHpBase(const Action& callback) {
  UserInfoEvent& event = Player::CurrentUserEvent();
  float baseHp = 0;
  ResourceData price;
  if (event.IsMaxBaseHpProgression(baseHp, price)) return;
  Player::CurrentUser().AddResource(ResourceID::MonsterCoin, -price.value, true);
  ++event.CurBaseHpLevel;
  Run(callback);
}

// With 10 rows the limit is 8, so level 7 is the last to qualify and lands exactly on row 10.
bool UpgradeHelper::CanUpgradeFoodByAds() { return Player::CurrentUser().CurFoodLevel < RowCount() - 2; }

bool UpgradeHelper::CanUpgradeBaseHpByAds() { return Player::CurrentUser().CurBaseHpLevel < RowCount() - 2; }

void UpgradeHelper::UpgradeFoodByAds(const Action& callback) {
  UserInfo& user = Player::CurrentUser();
  user.CurFoodLevel = std::min(user.CurFoodLevel + AdsUpgradeLevels, RowCount());
  Run(callback);
}

void UpgradeHelper::UpgradeBaseHpByAds(const Action& callback) {
  UserInfo& user = Player::CurrentUser();
  user.CurBaseHpLevel = std::min(user.CurBaseHpLevel + AdsUpgradeLevels, RowCount());
  Run(callback);
}

// playerHp is the row's total, so the gain is a difference of two rows; at the last row it is 0.
std::int64_t UpgradeHelper::GetBonusHpUpgradeCost() {
  int level = Player::CurrentUser().CurBaseHpLevel;
  // What the ad upgrade would add: it stops at the last row.
  return PlayerHpAtLevel(std::min(level + AdsUpgradeLevels, RowCount())) - PlayerHpAtLevel(level);
}
