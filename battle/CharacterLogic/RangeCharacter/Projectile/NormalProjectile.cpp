#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "rules/Stat/StatHelper.h"

void NormalProjectile::CauseDamage() {
  SpawnHitFx();
  BaseCharacterController* target = currentTarget.Get();
  if (!target) return;
  float damage = ShooterDamage();
  float finalDamage = StatHelper::GetFinalDamage(damage, target->IsPlayer()) * scaleNumber;
  // Compared after scaling: a scale above 1 shows the critical effect on every hit.
  if (finalDamage > damage) target->SpawnCriticalFx().Forget();
  target->OnDamaged(finalDamage, false).Forget();
}
