#pragma once
#include <memory>

#include "rules/GameData/SkillDataConfig.h"

// What a skill model is built from: the skill's level row.
struct SkillModelData {
  std::shared_ptr<const SkillDataConfigItem> skillDataConfigItem;
};
