/*
 * Runs one attack: OnEnter starts the cool-down and the animation, then gives the view one
 * callback to shoot and one to leave the attack.
 */
#include "battle/CharacterLogic/RangeCharacter/RangeStates.h"

#include "battle/CharacterLogic/RangeCharacter/RangeController.h"

void FSM_State_Range_Attack::OnEnter() {
  RangeController* unit = parentController;
  unit->StartAttackCoolDown();
  RangeView* view = unit->rangeView;
  if (!view) return;
  view->PlayAnimOnAttack(unit->AttackCoolDown);
  // Target and range are checked when the event fires, not on entry.
  view->AttackTriggerEvent = [unit] {
    if (BaseCharacterController* target = unit->CurrentTarget(); target && unit->IsTargetInDetect)
      unit->SpawnProjectile(target, nullptr).Forget();
  };
  view->AttackCompleteEvent = [unit] { unit->LeaveAttack(); };
}
