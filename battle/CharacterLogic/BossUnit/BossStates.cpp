/*
 * Runs the boss's attack: on entry it draws a projectile slot, starts the cool-down and hooks the
 * view's two attack events, one launching the shot and the other leaving the state.
 */
#include "battle/CharacterLogic/BossUnit/BossStates.h"

#include "battle/CharacterLogic/BossUnit/BossController.h"
#include "engine/core/Random.h"

void FSM_State_Boss_Attack::OnEnter() {
  BossController* boss = parentController;
  // One draw serves both the animation and the shot, so they match.
  _projectileIndex = engine::Random::Range(0, boss->BossProjectileNumber());
  // Must precede the animation call, which takes AttackCoolDown as its time: AtkSpeed 2 gives 0.5
  // seconds.
  boss->StartAttackCoolDown();
  BossView* view = boss->bossView;
  if (!view) return;
  view->PlayAnimOnBossSkill(boss->AttackCoolDown, _projectileIndex);
  int index = _projectileIndex;
  // The target is looked up when the trigger fires, not on entry, so a boss without a target in
  // detect range by then launches nothing.
  view->AttackTriggerEvent = [boss, index] {
    if (BaseCharacterController* target = boss->CurrentTarget(); target && boss->IsTargetInDetect)
      boss->SpawnProjectile(target, index).Forget();
  };
  view->AttackCompleteEvent = [boss] { boss->LeaveAttack(); };
}
