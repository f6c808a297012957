#include "core/Data/UserInfo.h"
#include "rules/Stat/StatHelper.h"

// A purchased stat bonus changes every computed stat, so the stat cache goes with it.
void UserInfo::UpdateStatBonus(StatType statType, float value) {
  if (float* bonus = IAPBonus.Find(statType))
    *bonus += value;
  else
    IAPBonus.Set(statType, value);
  StatHelper::ResetCache();
}
