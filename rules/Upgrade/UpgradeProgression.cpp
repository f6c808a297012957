/*
 * Finds the upgrade row of a level and reports whether that level is the last; the two public
 * functions differ only in the columns they copy.
 */
#include "rules/Upgrade/UpgradeProgression.h"

#include <algorithm>

#include "rules/GameData/DesignTableOf.h"

namespace {

const UpgradeData* Row(int level, bool& isMax) {
  const auto& rows = DesignTableOf<UpgradeConfig>().items;
  isMax = level == static_cast<int>(rows.size());
  // Must come before the clamp, whose upper bound would be -1 for an empty table, below its lower
  // bound.
  if (rows.empty()) return nullptr;
  // With 10 rows, level 0 reads index 0.
  int index = std::clamp(level - 1, 0, static_cast<int>(rows.size()) - 1);
  return &rows[static_cast<std::size_t>(index)];
}

}  // namespace

bool FoodProgression(int level, float& foodSpeed, ResourceData& resourceData) {
  bool isMax = false;
  if (const UpgradeData* row = Row(level, isMax)) {
    foodSpeed = row->foodSpeed;
    resourceData = row->goldCostForFood;
  }
  return isMax;
}

bool BaseHpProgression(int level, float& baseHp, ResourceData& resourceData) {
  bool isMax = false;
  if (const UpgradeData* row = Row(level, isMax)) {
    baseHp = static_cast<float>(row->playerHp);
    resourceData = row->goldCostForHp;
  }
  return isMax;
}
