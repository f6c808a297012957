#pragma once
#include <memory>

#include "battle/Skill/BaseSkillModel/SkillModel.h"

class SkillModelFactory {
 public:
  // A new model of the type; null for a value outside Freeze..Shock.
  static std::shared_ptr<SkillModel> GetSkillModel(SkillType skillType, const SkillModelData& skillModelData);
};
