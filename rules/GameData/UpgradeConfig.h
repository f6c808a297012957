#pragma once
#include <cstdint>

#include "core/Data/ResourceData.h"
#include "rules/GameData/BaseConfig.h"

// One upgrade level; level n is the row at position n-1.
struct UpgradeData {
  int level = 0;
  float foodSpeed = 0;
  ResourceData goldCostForFood;
  std::int64_t playerHp = 0;
  ResourceData goldCostForHp;

  static UpgradeData Read(const TableReader& r);
};

// Food-production and base-HP levels, shared by the campaign and the monster event.
class UpgradeConfig : public BaseConfig<UpgradeData> {
 public:
  static constexpr const char* AssetKey = "GameData.UpgradeConfig";

  // playerHp of the first row with that level; 0 when none.
  std::int64_t GetLevelBaseHp(int level) const;
};
