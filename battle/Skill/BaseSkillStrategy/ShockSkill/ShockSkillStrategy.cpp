/*
 * Casts a shock: after the sound, each non-hero player unit starts its own strike with the
 * percentage and range that InitAction took from the model.
 */
#include "battle/Skill/BaseSkillStrategy/ShockSkill/ShockSkillStrategy.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/Skill/BaseSkillStrategy/SkillTargets.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/tasks/Tasks.h"

void ShockSkillStrategy::InitAction(const ShockSkillModel& skillModel) {
  _shockDamagePercent = skillModel.ShockDamagePercent;
  _shockRange = skillModel.ShockRange;
}

engine::Task<> ShockSkillStrategy::TriggerSkillActionAsync(engine::CancellationToken cancellationToken) {
  SoundManager::Instance()->Play(SoundName::SHOCK_SKILL_SOUND, false);
  float percent = _shockDamagePercent;
  float range = _shockRange;
  // The strikes are forgotten tasks that outlast this cast, so each is given the cancellation
  // token itself.
  SkillTargets::ForEachPlayerUnit(
      [&](BaseCharacterController& unit) { unit.OnTriggerShockSkill(percent, range, cancellationToken).Forget(); });
  co_await engine::NextFrame(cancellationToken);
}
