/*
 * Plays the click sound and posts one notification that carries the buff flag and the scale which
 * InitAction copied from the model.
 */
#include "battle/Skill/BaseSkillStrategy/BuffSkill/BuffSkillStrategy.h"

#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"

void BuffSkillStrategy::InitAction(const BuffSkillModel& skillModel) {
  _buffScalePercent = skillModel.BuffScalePercent;
}

engine::Task<> BuffSkillStrategy::TriggerSkillActionAsync(engine::CancellationToken) {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  // InitAction has to run first; until then the posted percent is 0.
  NotificationCenter::Instance().Post(
      NT::UpdateBuffBehaviour,
      Hashtable{{HashTableData::BuffBehaviour, true}, {HashTableData::BuffPercent, _buffScalePercent}});
  // Nothing is awaited; this statement is what makes the function a coroutine that can return a
  // Task.
  co_return;
}
