/*
 * Sets up a melee unit for a life, tests whether its target is within reach, and deals its blow.
 * The reach test runs after each frame's scan and leaves its result in IsTargetInRange, which the
 * melee states read before striking.
 */
#include "battle/CharacterLogic/MeleeCharacter/MeleeController.h"

#include "battle/CharacterLogic/HitEffect.h"
#include "engine/core/GameObject.h"
#include "rules/Stat/StatHelper.h"

void MeleeController::InitStatData(int unitId_, bool isPlayer_, bool isSpecialUnit_, bool isBuff, float buffPercent,
                                   bool isDecoy, float decoyHealthPercent) {
  BaseCharacterController::InitStatData(unitId_, isPlayer_, isSpecialUnit_, isBuff, buffPercent, isDecoy,
                                        decoyHealthPercent);
  // The states use parentController without a null check, so these assignments must come before
  // StartLife sets the unit going.
  meleeRunState.parentController = this;
  meleeIdleState.parentController = this;
  meleeTargetState.parentController = this;
  meleeAttackState.parentController = this;
  meleeDeadState.parentController = this;
  meleeWinState.parentController = this;
  InitUnitBehaviour();
  // Keeps a reach result from an earlier life out of this one.
  IsTargetInRange = false;
  if (meleeView) meleeView->InitView(isBuff, isSpecialUnit);
  StartLife(isSpecialUnit);
}

void MeleeController::CheckTargetInRange() {
  BaseCharacterController* target = CurrentTarget();
  // Returning here leaves IsTargetInRange as it was, so the strike also checks CurrentTarget().
  if (GameServices::Instance().gameState() == GameState::EndGame || CurrentHp <= 0 || !target) return;
  _deltaVector = transform()->position() - target->transform()->position();
  _distance = _deltaVector.x * _deltaVector.x + _deltaVector.y * _deltaVector.y + _deltaVector.z * _deltaVector.z;
  float reach = ModifiedMeleeAttackRange();
  // Comparing squares avoids a square root: a reach of 1.5 gives 2.25, so an offset of (1, 1, 0),
  // squared length 2, is within reach.
  IsTargetInRange = _distance <= reach * reach;
}

void MeleeController::DealDamage() {
  BaseCharacterController* target = CurrentTarget();
  if (!target) return;
  float damage = GetStatValue(StatType::Damage);
  float finalDamage = StatHelper::GetFinalDamage(damage, target->IsPlayer());
  // A result above the plain damage is taken as a critical hit.
  if (finalDamage > damage) target->SpawnCriticalFx().Forget();
  target->OnDamaged(finalDamage, false).Forget();
  // The effect may be ready after this unit is destroyed; the handle then yields no target instead
  // of a dangling pointer.
  engine::Handle<MeleeController> self(this);
  SpawnHitEffect(hitVFXName, [self] { return self ? self->CurrentTarget() : nullptr; }, {}).Forget();
}
