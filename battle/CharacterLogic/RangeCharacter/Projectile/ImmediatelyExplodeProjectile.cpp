/*
 * Jumps to the target and explodes in the same call. The move comes before CauseDamage because the
 * inherited splash measures from where the projectile stands.
 */
#include "battle/CharacterLogic/RangeCharacter/Projectile/ImmediatelyExplodeProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"

namespace CharacterLogic::Projectile {

void ImmediatelyExplodeProjectile::Move(std::function<void()> callback) {
  if (BaseCharacterController* target = Target())
    transform()->SetPosition(target->transform()->position() + engine::Vector3(0, HitFxHeight, 0));
  CauseDamage();
  NotifyHit(callback);
  ReturnToPool();
}

}  // namespace CharacterLogic::Projectile
