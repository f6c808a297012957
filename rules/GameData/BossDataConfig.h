#pragma once
#include <vector>

#include "rules/GameData/BaseConfig.h"

struct ProjectileBossData {
  // Pool key of the projectile, as decimal text.
  int projectileId = 0;
  float projectileScale = 0;

  static ProjectileBossData Read(const TableReader& r);
};

// The boss of one Boss-dungeon age.
struct BossDataConfigItem {
  int age = 0;
  int bossId = 0;
  float scaleDamage = 0;
  float scaleHealth = 0;
  // Entry i is fired from the boss view's i-th launch point.
  std::vector<ProjectileBossData> projectileBossData;

  static BossDataConfigItem Read(const TableReader& r);
};

class BossDataConfig : public BaseConfig<BossDataConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.BossDataConfig";

  const BossDataConfigItem* GetBossDataConfigItem(int age) const;
};
