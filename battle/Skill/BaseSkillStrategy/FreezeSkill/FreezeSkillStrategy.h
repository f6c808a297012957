#pragma once
#include "battle/Skill/BaseSkillModel/SkillModels.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategy.h"

namespace Skill::FreezeSkill {

// Three freeze animations 100 ms of real time apart; when the first reaches its impact every enemy target is
// frozen and damaged, and the battle screens hold back their enemy schedule for the freeze time.
class FreezeSkillStrategy : public SkillStrategy<FreezeSkillModel> {
 public:
  static constexpr const char* PREFAB_SPINE_FREEZE_SKILL = "prefab-spine-freeze-skill";

  engine::Task<> TriggerSkillActionAsync(engine::CancellationToken cancellationToken) override;

 protected:
  void InitAction(const FreezeSkillModel& skillModel) override;

 private:
  static engine::Task<> Run(float freezeDuration, float freezeDamage, engine::CancellationToken cancellationToken);
  static void FreezeEnemies(float freezeDuration, float freezeDamage, engine::CancellationToken cancellationToken);

  float _freezeDuration = 0;
  float _freezeDamage = 0;
};

}  // namespace Skill::FreezeSkill
