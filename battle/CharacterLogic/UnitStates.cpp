/*
 * Runs the shared idle, dead, win and shooter-run states through parentController, which must be
 * set before a state is entered. Idle and run switch to each other or to the attack from Update,
 * while dead finishes through an event of the view.
 */
#include "battle/CharacterLogic/UnitStates.h"

void UnitIdleState::OnEnter() {
  if (BaseCharacterView* view = parentController->CharacterView()) view->PlayAnimOnIdle();
}

void UnitIdleState::Update() {
  BaseUnitController& unit = *parentController;
  if (unit.CurrentHp <= 0) return;
  if (!unit.IsTargetInReach() || !unit.CurrentTarget())
    unit.GoToState(unit.RunState());
  else if (unit.AttackCoolDown <= 0)
    unit.GoToState(unit.AttackState());
}

void UnitDeadState::OnEnter() {
  BaseUnitController* unit = parentController;
  if (BaseCharacterView* view = unit->CharacterView()) {
    view->PlayAnimOnDead();
    view->DeadCompleteEvent = [unit] { unit->OnDead(); };
  }
}

void UnitWinState::OnEnter() {
  if (BaseCharacterView* view = parentController->CharacterView()) view->PlayAnimOnIdle();
}

void UnitShooterRunState::OnEnter() {
  BaseUnitController& unit = *parentController;
  if (!unit.IsStop())
    if (BaseCharacterView* view = unit.CharacterView()) view->PlayAnimOnRun();
  // Read once on entry, so a later change of the stat counts only from the next entry.
  _moveSpeed = unit.GetStatValue(StatType::MoveSpeed);
}

void UnitShooterRunState::Update() {
  BaseUnitController& unit = *parentController;
  if (HeedsStatus() && unit.IsHeldByStatus()) return;
  // Attack is tried first. With a target in range, the cool-down still running and no stop, no
  // branch applies and the unit waits in this state.
  if (unit.IsTargetInDetect && unit.AttackCoolDown <= 0)
    unit.GoToState(unit.AttackState());
  else if (unit.IsStop())
    unit.GoToState(unit.IdleState());
  else if (!unit.IsTargetInDetect)
    unit.Walk(_moveSpeed);
}
