/*
 * Deals a hit to the launch target and a share of it to the rest of its side. CauseDamage works
 * out the damage once, applies it to a live target and passes the share to DamageToNearTarget,
 * which a subclass can replace while still walking the side with ForEachOtherOnTargetSide.
 */
#include "battle/CharacterLogic/RangeCharacter/Projectile/ExplodeProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"

void ExplodeProjectile::CauseDamage() {
  SpawnTargetFx(explodeFX, true, 0);
  BaseCharacterController* target = Target();
  // Worked out for a null target as well, because the splash needs the figure: 100 with a
  // damageExplosion of 0.5 gives the others 50.
  float finalDamage = FinalDamage(target);
  if (target) target->OnDamaged(finalDamage, false).Forget();
  DamageToNearTarget(finalDamage * damageExplosion);
}

void ExplodeProjectile::DamageToNearTarget(float damage) {
  engine::Vector3 here = transform()->position();
  ForEachOtherOnTargetSide([&](BaseCharacterController& entry) {
    engine::Vector3 d = entry.transform()->position() - here;
    if (d.x * d.x + d.y * d.y < damageRange * damageRange) entry.OnDamaged(damage, false).Forget();
  });
}

void ExplodeProjectile::ForEachOtherOnTargetSide(const std::function<void(BaseCharacterController&)>& action) const {
  auto& services = GameServices::Instance();
  const CharacterList& side = targetIsPlayer ? services.playerList : services.enemyList;
  // The launch target is passed over also when it has started a new life since.
  const BaseCharacterController* target = currentTarget.Get();
  for (const auto& handle : side) {
    BaseCharacterController* entry = handle.Get();
    if (entry && entry != target) action(*entry);
  }
}
