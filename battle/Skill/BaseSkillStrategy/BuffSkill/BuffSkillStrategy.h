#pragma once
#include "battle/Skill/BaseSkillModel/SkillModels.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategy.h"

// Tells the unit buttons to spawn their next unit buffed by the skill's share; touches no unit itself.
class BuffSkillStrategy : public SkillStrategy<BuffSkillModel> {
 public:
  engine::Task<> TriggerSkillActionAsync(engine::CancellationToken cancellationToken) override;

 protected:
  void InitAction(const BuffSkillModel& skillModel) override;

 private:
  float _buffScalePercent = 0;
};
