#pragma once
#include "battle/Skill/BaseSkillModel/SkillModels.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategy.h"

// Damages every enemy target and shoves the survivors back towards their own base.
class PushSkillStrategy : public SkillStrategy<PushSkillModel> {
 public:
  engine::Task<> TriggerSkillActionAsync(engine::CancellationToken cancellationToken) override;

 protected:
  void InitAction(const PushSkillModel& skillModel) override;

 private:
  float _pushDistance = 0;
  float _pushDuration = 0;
  float _pushDamage = 0;
};
