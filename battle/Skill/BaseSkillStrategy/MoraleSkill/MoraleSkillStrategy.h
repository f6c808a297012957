#pragma once
#include "battle/Skill/BaseSkillModel/SkillModels.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategy.h"

// One morale animation on every player unit but the heroes, in turn; each unit's damage and hit points grow when
// its own animation reaches its impact.
class MoraleSkillStrategy : public SkillStrategy<MoraleSkillModel> {
 public:
  static constexpr const char* PREFAB_SPINE_MORALE_SKILL = "prefab-spine-morale-skill";

  engine::Task<> TriggerSkillActionAsync(engine::CancellationToken cancellationToken) override;

 protected:
  void InitAction(const MoraleSkillModel& skillModel) override;

 private:
  static engine::Task<> Run(float moraleScalePercent, engine::CancellationToken cancellationToken);

  float _moraleScalePercent = 0;
};
