/*
 * Shows the hit effect on arrival even when the target is gone, then damages a live one.
 */
#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"

void NormalProjectile::CauseDamage() {
  SpawnHitFx();
  BaseCharacterController* target = Target();
  if (!target) return;
  target->OnDamaged(FinalDamage(target), false).Forget();
}
