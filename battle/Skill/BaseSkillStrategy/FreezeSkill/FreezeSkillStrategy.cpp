/*
 * Plays the freeze animations one by one from the pool and ties the actual freeze to the impact
 * event of the first. TriggerSkillActionAsync passes the numbers stored by InitAction to the
 * static Run, which places the animations, and FreezeEnemies then acts on the enemies and notifies
 * the rest of the battle. Run does not wait for the impact, so the freeze may come while later
 * animations are still being placed or after Run has ended.
 */
#include "battle/Skill/BaseSkillStrategy/FreezeSkill/FreezeSkillStrategy.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/Skill/BaseSkillStrategy/SkillTargets.h"
#include "battle/Skill/SkillAnimation/SpineSkillPresenter.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/tasks/Tasks.h"

namespace Skill::FreezeSkill {

namespace {

struct Placement {
  engine::Vector3 position;
  float scale;
};
// Order matters: the first entry is the animation whose impact triggers the freeze, the others are
// only shown.
constexpr Placement kPlacements[] = {
    {{0.18f, -0.22f, 0}, 0.5f}, {{-2.56f, -0.1f, 0}, 0.4f}, {{2.75f, -0.23f, 0}, 0.45f}};
// Waited after the last animation as well, so three placements add 300 ms of waiting to the task,
// besides the pool fetches.
constexpr int kSpacingMilliseconds = 100;

}  // namespace

void FreezeSkillStrategy::InitAction(const FreezeSkillModel& skillModel) {
  _freezeDuration = skillModel.FreezeDuration;
  _freezeDamage = skillModel.FreezeDamage;
}

engine::Task<> FreezeSkillStrategy::TriggerSkillActionAsync(engine::CancellationToken cancellationToken) {
  // The numbers go by value into a static coroutine, which thus keeps no reference to this
  // strategy across its waits.
  return Run(_freezeDuration, _freezeDamage, cancellationToken);
}

engine::Task<> FreezeSkillStrategy::Run(float freezeDuration, float freezeDamage,
                                        engine::CancellationToken cancellationToken) {
  SoundManager::Instance()->Play(SoundName::FREEZE_SKILL_SOUND, false);
  bool first = true;
  for (const Placement& placement : kPlacements) {
    engine::GameObject* freeze =
        co_await PoolManager::Instance()->Get(PREFAB_SPINE_FREEZE_SKILL, cancellationToken, true);
    freeze->transform()->SetPosition(placement.position);
    freeze->transform()->localScale = engine::Vector3::one() * placement.scale;
    // Only one animation gets the callback; setting it on all three would freeze and damage every
    // enemy three times.
    if (first)
      SpineSkillPresenter::SetStartDamagingEvent(freeze, [freezeDuration, freezeDamage, cancellationToken] {
        // The captures are copies because the event can fire after Run and its parameters are
        // gone.
        FreezeEnemies(freezeDuration, freezeDamage, cancellationToken);
      });
    first = false;
    // Real time: the spacing does not follow the game's speed.
    co_await engine::Delay(kSpacingMilliseconds, engine::DelayType::Real, cancellationToken);
  }
}

void FreezeSkillStrategy::FreezeEnemies(float freezeDuration, float freezeDamage,
                                        engine::CancellationToken cancellationToken) {
  Hashtable data{{HashTableData::FreezeData, freezeDuration}};
  SkillTargets::ForEachEnemy(
      [&](BaseCharacterController& enemy) { enemy.OnTriggerFreeze(freezeDuration, freezeDamage, cancellationToken); });
  // Posted once per cast, after the enemies have been handled, however many there were.
  NotificationCenter::Instance().Post(NT::UpdateFreezeBehaviour, data);
}

}  // namespace Skill::FreezeSkill
