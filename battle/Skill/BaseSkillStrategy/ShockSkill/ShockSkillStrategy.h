#pragma once
#include "battle/Skill/BaseSkillModel/SkillModels.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategy.h"

// Every player unit but the heroes strikes the enemy targets around it with a share of its own damage.
class ShockSkillStrategy : public SkillStrategy<ShockSkillModel> {
 public:
  engine::Task<> TriggerSkillActionAsync(engine::CancellationToken cancellationToken) override;

 protected:
  void InitAction(const ShockSkillModel& skillModel) override;

 private:
  float _shockDamagePercent = 0;
  float _shockRange = 0;
};
