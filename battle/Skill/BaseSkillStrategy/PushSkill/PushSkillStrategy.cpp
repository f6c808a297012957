/*
 * Casts a push: the sound plays, each enemy target gets its own push task, and the cast ends a
 * frame later without waiting for those tasks. InitAction, run by Init, must have filled the three
 * numbers before.
 */
#include "battle/Skill/BaseSkillStrategy/PushSkill/PushSkillStrategy.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/Skill/BaseSkillStrategy/SkillTargets.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/tasks/Tasks.h"

void PushSkillStrategy::InitAction(const PushSkillModel& skillModel) {
  _pushDistance = skillModel.PushDistance;
  _pushDuration = skillModel.PushDuration;
  _pushDamage = skillModel.PushDamage;
}

engine::Task<> PushSkillStrategy::TriggerSkillActionAsync(engine::CancellationToken cancellationToken) {
  SoundManager::Instance()->Play(SoundName::PUSH_SKILL_SOUND, false);
  // The lambda runs only inside ForEachEnemy, so its references to these locals stay valid.
  float distance = _pushDistance;
  float duration = _pushDuration;
  float damage = _pushDamage;
  SkillTargets::ForEachEnemy(
      [&](BaseCharacterController& enemy) { enemy.OnTriggerPushSkill(distance, duration, damage).Forget(); });
  co_await engine::NextFrame(cancellationToken);
}
