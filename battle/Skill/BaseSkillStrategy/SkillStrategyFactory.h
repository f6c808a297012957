#pragma once
#include <memory>

#include "battle/Skill/BaseSkillStrategy/ISkillStrategy.h"

class SkillStrategyFactory {
 public:
  // A new strategy of the type, still without a model; null for a value outside Freeze..Shock.
  static std::shared_ptr<ISkillStrategy> GetSkillStrategy(SkillType skillType);
};
