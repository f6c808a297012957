/*
 * Moves a melee unit from walking to closing in to striking. Run hands its speed to Target once an
 * opponent is detected, Target starts the attack when reach and cool-down allow, and the view's
 * complete event leaves the attack. The flags read here are set by the controller's scan and reach
 * test.
 */
#include "battle/CharacterLogic/MeleeCharacter/MeleeStates.h"

#include "battle/CharacterLogic/MeleeCharacter/MeleeController.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Time.h"

void FSM_State_Melee_Run::OnEnter() {
  MeleeController& unit = *parentController;
  if (!unit.IsStop() && unit.meleeView) unit.meleeView->PlayAnimOnRun();
  // Read once per entry, so a later change of the stat does not alter a walk already under way.
  _moveSpeed = unit.GetStatValue(StatType::MoveSpeed);
}

void FSM_State_Melee_Run::Update() {
  MeleeController& unit = *parentController;
  if (unit.IsHeldByStatus()) return;
  if (unit.IsStop())
    unit.GoToState(&unit.meleeIdleState);
  else if (!unit.IsTargetInDetect)
    unit.Walk(_moveSpeed);
  else
    unit.GoToState(&unit.meleeTargetState, _moveSpeed);
}

void FSM_State_Melee_Target::OnEnter(const std::any& data) {
  // The cast matches only an exact float; with other data the speed from the last entry stays in
  // use.
  if (const float* speed = std::any_cast<float>(&data)) _moveSpeed = *speed;
}

void FSM_State_Melee_Target::Update() {
  MeleeController& unit = *parentController;
  if (unit.IsHeldByStatus()) return;
  // The order matters: a lost target goes back to running first, and a possible strike comes
  // before the stop test.
  if (!unit.IsTargetInDetect) {
    unit.GoToState(&unit.meleeRunState);
  } else if (unit.IsTargetInRange && unit.AttackCoolDown <= 0) {
    unit.GoToState(&unit.meleeAttackState);
  } else if (unit.IsStop()) {
    unit.GoToState(&unit.meleeIdleState);
  } else if (BaseCharacterController* target = unit.CurrentTarget()) {
    engine::Transform* self = unit.transform();
    self->SetPosition(engine::Vector3::MoveTowards(self->position(), target->transform()->position(),
                                                   _moveSpeed * engine::Time::deltaTime()));
  }
}

void FSM_State_Melee_Attack::OnEnter() {
  MeleeController* unit = parentController;
  // A MeleeAtkRange of 1.0 reads as 1.3 until the complete event subtracts the same amount, so a
  // target that steps back slightly can still be hit.
  unit->FinalStat[StatType::MeleeAtkRange] += CheatAttackRange;
  unit->StartAttackCoolDown();
  MeleeView* view = unit->meleeView;
  if (!view) return;
  view->PlayAnimOnAttack(unit->AttackCoolDown);
  view->AttackTriggerEvent = [unit] {
    SoundManager::Instance()->Play(SoundName::UnitHitSound(), false);
    // Reach is tested again at the hit frame; the sound has played even if the blow misses.
    if (unit->IsTargetInRange && unit->CurrentTarget()) unit->DealDamage();
  };
  view->AttackCompleteEvent = [unit] {
    // Taken off before LeaveAttack, so the next state starts with the plain range.
    unit->FinalStat[StatType::MeleeAtkRange] -= CheatAttackRange;
    unit->LeaveAttack();
  };
}
