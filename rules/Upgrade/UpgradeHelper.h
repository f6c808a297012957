#pragma once
#include <cstdint>
#include <functional>

// The two home upgrades (food production in battle and the own base's hit points) of the campaign and of the
// monster event, and the red dots of the upgrade, enhance and evolution tabs. Levels are 1-based rows of the upgrade
// table. The paid upgrades do not check the balance: the calling tab does. Each upgrade calls its callback, when
// given, after its change.
class UpgradeHelper {
 public:
  using Action = std::function<void()>;

  // Paid in the row's own resource.
  static void UpgradeFood(const Action& callback = {});
  // Paid in coins, whatever resource the row names.
  static void UpgradeHpBase(const Action& callback = {});
  // Paid in the event currency from the main record's balance.
  static void UpgradeMonsterFood(const Action& callback = {});
  static void UpgradeMonsterHpBase(const Action& callback = {});

  // Room for the free three levels of an ad upgrade.
  static bool CanUpgradeFoodByAds();
  static bool CanUpgradeBaseHpByAds();
  // Three free levels, never past the last row.
  static void UpgradeFoodByAds(const Action& callback = {});
  static void UpgradeBaseHpByAds(const Action& callback = {});
  // The base hit points the ad upgrade of the base adds.
  static std::int64_t GetBonusHpUpgradeCost();

  static bool CanEnhanceNotify();
  static bool CanEvolveNotify();
  static bool CanMonsterEnhanceNotify();
  static bool CanMonsterEvolveNotify();
  static void UpdateEnhanceNotify();
  static void UpdateEvolveNotify();
  static void UpdateUpgradeNotify();
  static void UpdateMonsterEnhanceNotify();
  static void UpdateMonsterEvolveNotify();
  static void UpdateMonsterUpgradeNotify();
};
