/*
 * Replaces the damage on arrival with a kill; a target already gone is skipped.
 */
#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalInstaKillProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"

void NormalInstaKillProjectile::CauseDamage() {
  if (BaseCharacterController* target = Target()) target->OnDamaged(0, true).Forget();
}
