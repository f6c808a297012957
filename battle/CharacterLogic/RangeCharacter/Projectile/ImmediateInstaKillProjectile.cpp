/*
 * Skips the flight: Move shows the effect, kills through CauseDamage, notifies the shooter and
 * returns to the pool, all in one call.
 */
#include "battle/CharacterLogic/RangeCharacter/Projectile/ImmediateInstaKillProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"

void ImmediateInstaKillProjectile::Move(std::function<void()> callback) {
  SpawnTargetFx(explodeFX, false, 0);
  CauseDamage();
  NotifyHit(callback);
  ReturnToPool();
}

void ImmediateInstaKillProjectile::CauseDamage() {
  if (BaseCharacterController* target = Target()) target->OnDamaged(0, true).Forget();
}
