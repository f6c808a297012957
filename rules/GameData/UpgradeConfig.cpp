/*
 * Parses upgrade rows and finds base hit points by the level column, not by position, so the
 * lookup does not need sorted rows.
 */
#include "rules/GameData/UpgradeConfig.h"

UpgradeData UpgradeData::Read(const TableReader& r) {
  UpgradeData d;
  d.level = r.Int("level");
  d.foodSpeed = r.Float("foodSpeed");
  d.goldCostForFood = r.Resource("goldCostForFood");
  d.playerHp = r.Long("playerHp");
  d.goldCostForHp = r.Resource("goldCostForHp");
  return d;
}

std::int64_t UpgradeConfig::GetLevelBaseHp(int level) const {
  auto* row = FirstOrNull(items, [&](const UpgradeData& d) { return d.level == level; });
  return row ? row->playerHp : 0;
}
