#pragma once
#include "battle/Skill/BaseSkillModel/SkillModels.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategy.h"

// Three decoy units at the player base, one after another; each has the skill's share of the first line-up
// unit's hit points.
class DecoySkillStrategy : public SkillStrategy<DecoySkillModel> {
 public:
  static constexpr int DECOY_UNIT_ID = 1000001;

  engine::Task<> TriggerSkillActionAsync(engine::CancellationToken cancellationToken) override;

 protected:
  void InitAction(const DecoySkillModel& skillModel) override;

 private:
  static engine::Task<> Run(float decoyHealthPercent, engine::CancellationToken cancellationToken);

  float _decoyHealthPercent = 0;
};
