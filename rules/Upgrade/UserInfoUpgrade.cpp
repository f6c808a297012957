#include "core/Data/UpgradeProgression.h"
#include "core/Data/UserInfo.h"

bool UserInfo::IsMaxFoodProgression(float& foodSpeed, ResourceData& resourceData) const {
  return FoodProgression(CurFoodLevel, foodSpeed, resourceData);
}

bool UserInfo::IsMaxBaseHpProgression(float& baseHp, ResourceData& resourceData) const {
  return BaseHpProgression(CurBaseHpLevel, baseHp, resourceData);
}
