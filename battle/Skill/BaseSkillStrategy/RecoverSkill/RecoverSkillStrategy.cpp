/*
 * Casts a recover: the sound plays, each non-hero player unit is told to recover with the
 * percentage that InitAction took from the model, and the cast ends a frame later.
 */
#include "battle/Skill/BaseSkillStrategy/RecoverSkill/RecoverSkillStrategy.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/Skill/BaseSkillStrategy/SkillTargets.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/tasks/Tasks.h"

void RecoverSkillStrategy::InitAction(const RecoverSkillModel& skillModel) {
  _recoverPercent = skillModel.RecoverPercent;
}

engine::Task<> RecoverSkillStrategy::TriggerSkillActionAsync(engine::CancellationToken cancellationToken) {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  float recoverPercent = _recoverPercent;
  SkillTargets::ForEachPlayerUnit([&](BaseCharacterController& unit) { unit.OnTriggerRecoverSkill(recoverPercent); });
  // The units have been told by now, so a cancel during this wait takes nothing back.
  co_await engine::NextFrame(cancellationToken);
}
