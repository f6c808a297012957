#pragma once
#include "battle/Skill/BaseSkillModel/SkillModels.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategy.h"

// Takes every player unit but the heroes off the field, each refunding the skill's share of its food cost.
class RecoverSkillStrategy : public SkillStrategy<RecoverSkillModel> {
 public:
  engine::Task<> TriggerSkillActionAsync(engine::CancellationToken cancellationToken) override;

 protected:
  void InitAction(const RecoverSkillModel& skillModel) override;

 private:
  float _recoverPercent = 0;
};
