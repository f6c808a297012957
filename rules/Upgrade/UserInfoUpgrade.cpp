/*
 * Connects the shared progression lookup to this record's own food and base-HP levels, without
 * changing the record.
 */
#include "core/Data/UserInfo.h"
#include "rules/Upgrade/UpgradeProgression.h"

bool UserInfo::IsMaxFoodProgression(float& foodSpeed, ResourceData& resourceData) const {
  return FoodProgression(CurFoodLevel, foodSpeed, resourceData);
}

bool UserInfo::IsMaxBaseHpProgression(float& baseHp, ResourceData& resourceData) const {
  return BaseHpProgression(CurBaseHpLevel, baseHp, resourceData);
}
