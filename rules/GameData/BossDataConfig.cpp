/*
 * Reads boss rows with their nested projectile lists, and finds a boss by age; the first matching
 * row wins, and nullptr means the age has no boss.
 */
#include "rules/GameData/BossDataConfig.h"

ProjectileBossData ProjectileBossData::Read(const TableReader& r) {
  // The values are matched by position, so they must stay in the order the struct declares its
  // fields.
  return {r.Int("projectileId"), r.Float("projectileScale")};
}

BossDataConfigItem BossDataConfigItem::Read(const TableReader& r) {
  BossDataConfigItem d;
  d.age = r.Int("age");
  d.bossId = r.Int("bossId");
  d.scaleDamage = r.Float("scaleDamage");
  d.scaleHealth = r.Float("scaleHealth");
  d.projectileBossData = r.Rows("projectileBossData", &ProjectileBossData::Read);
  return d;
}

const BossDataConfigItem* BossDataConfig::GetBossDataConfigItem(int age) const {
  return FirstOrNull(items, [&](const BossDataConfigItem& b) { return b.age == age; });
}
