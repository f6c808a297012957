#pragma once
#include <memory>

#include "rules/GameData/SkillDataConfig.h"

// The skill popup's payload: the skill (its SkillType value) and its level rows as the skill page loaded them
// (none when the skill's table is missing).
struct SkillInfoData {
  int skillId = 0;
  std::shared_ptr<const SkillRows> configItems;
};
