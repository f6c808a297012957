/*
 * Sets up a shooting unit and fires its projectiles. InitStatData fills the base stats, ties the
 * states to this unit and then starts its behaviour, view and life. SpawnProjectile, called from
 * the attack state, fetches a pooled object, places it at the muzzle and launches it with this
 * unit as the source of stats.
 */
#include "battle/CharacterLogic/RangeCharacter/RangeController.h"

#include "battle/CharacterLogic/RangeCharacter/Projectile/BaseProjectile.h"
#include "core/Pool/PoolManager.h"
#include "engine/core/GameObject.h"
#include "rules/GameData/DesignTableOf.h"

void RangeController::InitStatData(int unitId_, bool isPlayer_, bool isSpecialUnit_, bool isBuff, float buffPercent,
                                   bool isDecoy, float decoyHealthPercent) {
  BaseCharacterController::InitStatData(unitId_, isPlayer_, isSpecialUnit_, isBuff, buffPercent, isDecoy,
                                        decoyHealthPercent);
  // The states reach their unit through this pointer, so it is set before the behaviour starts.
  rangeRunState.parentController = this;
  rangeAttackState.parentController = this;
  rangeIdleState.parentController = this;
  rangeDeadState.parentController = this;
  rangeWinState.parentController = this;
  InitUnitBehaviour();
  if (rangeView) rangeView->InitView(isBuff, isSpecialUnit);
  StartLife(isSpecialUnit);
}

engine::Task<> RangeController::SpawnProjectile(BaseCharacterController* target, std::function<void()> callback) {
  // Held as a handle across the wait: a target destroyed meanwhile reads as null instead of
  // dangling.
  engine::Handle<BaseCharacterController> aim(target);
  std::string key = std::to_string(DesignTableOf<UnitStatConfig>().GetProjectileId(UnitId()));
  engine::GameObject* projectile = co_await PoolManager::Instance()->Get(key, GetCancellationTokenOnDestroy(), true);
  engine::Vector3 offset = rangeView ? rangeView->spawnProjectilePos : engine::Vector3::zero();
  if (IsBuff) offset = offset * BaseCharacterView::BuffScale;
  // Must precede InitProjectile, since kinds that act at once read their own position there.
  projectile->transform()->SetPosition(transform()->position() + offset);
  if (auto* kind = projectile->GetComponent<BaseProjectile>())
    kind->InitProjectile(aim.Get(), this, hitVFXName, IsBuff, std::move(callback), 1);
}
