#pragma once
#include "rules/GameData/SkillDataConfig.h"
#include "rules/Skill/SkillDataUI.h"

struct SkillDataUIFactory {
  // The stat line of a skill level from the skill's level rows; std::out_of_range naming "skillType" for a value
  // that is no skill.
  static SkillDataUI GetSkillDataUI(SkillType skillType, int level, const SkillRows& config);
};
