#pragma once
#include <memory>

#include "core/Data/GameEnums.h"
#include "engine/core/Cancellation.h"
#include "engine/tasks/Task.h"

class SkillModel;

// What happens when an equipped skill fires. One strategy per model and battle.
class ISkillStrategy {
 public:
  virtual ~ISkillStrategy() = default;

  virtual ::SkillType skillType() const = 0;
  virtual void SetSkillType(::SkillType value) = 0;
  virtual bool CanUseSkill() const = 0;
  virtual void Init(std::shared_ptr<SkillModel> skillModel) = 0;
  // Fires the skill. The token is the battle screen's: it ends every wait of the skill.
  virtual engine::Task<> TriggerSkillActionAsync(engine::CancellationToken cancellationToken) = 0;
  virtual void CancelSkill() = 0;
};
