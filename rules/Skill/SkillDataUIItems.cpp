/*
 * Builds the stat lines of the two skills that show two values each. The order of the arguments is
 * the order of the text's placeholders, so it must change together with the localized texts.
 */
#include "rules/Skill/SkillDataUIItems.h"

#include "core/Utilities/TextFormat.h"

SkillDataUI FreezeSkillDataUIItem::GetSkillDataUI(SkillType skillType, int skillLevel) {
  const auto& current = RowAt(skillLevel);
  if (!UsesUpgradeForm(skillType, skillLevel))
    return Describe(skillType, false, {Percent(current.freezeDamagePercent), current.freezeDuration});
  // UsesUpgradeForm has already checked that this next row exists.
  const auto& next = RowAt(skillLevel + 1);
  return Describe(
      skillType, true,
      {Percent(current.freezeDamagePercent), PercentRise(current.freezeDamagePercent, next.freezeDamagePercent),
       current.freezeDuration, TextFormat::Difference(next.freezeDuration, current.freezeDuration)});
}

SkillDataUI MeteorSkillDataUIItem::GetSkillDataUI(SkillType skillType, int skillLevel) {
  const auto& current = RowAt(skillLevel);
  if (!UsesUpgradeForm(skillType, skillLevel))
    return Describe(skillType, false, {current.meteorCount, Percent(current.meteorDamagePercent)});
  const auto& next = RowAt(skillLevel + 1);
  // With counts 3 and 5 and damage 0.5 and 0.65, the arguments are 3, 2, 50 and 15.
  return Describe(skillType, true,
                  {current.meteorCount, next.meteorCount - current.meteorCount, Percent(current.meteorDamagePercent),
                   PercentRise(current.meteorDamagePercent, next.meteorDamagePercent)});
}
