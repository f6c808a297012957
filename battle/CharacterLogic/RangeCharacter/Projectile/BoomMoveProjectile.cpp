/*
 * Turns arrival into a delayed explosion: OnComplete starts Explode, which plays the effect,
 * waits, applies the inherited CauseDamage, notifies the shooter, waits again and returns to the
 * pool.
 */
#include "battle/CharacterLogic/RangeCharacter/Projectile/BoomMoveProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "engine/tasks/Tasks.h"

namespace CharacterLogic::Projectile {

engine::Vector3 BoomMoveProjectile::GetTargetPosition() {
  BaseCharacterController* target = Target();
  return target ? target->transform()->position() : transform()->position();
}

void BoomMoveProjectile::OnComplete(std::function<void()> callback) { Explode(std::move(callback)).Forget(); }

engine::Task<> BoomMoveProjectile::Explode(std::function<void()> callback) {
  engine::CancellationToken token = GetCancellationTokenOnDestroy();
  if (particleSystem) particleSystem->Play();
  co_await engine::Delay(delayDamageInMilliSecond, engine::DelayType::Scaled, token);
  // Looks the target up again, so one that is gone by now takes nothing, while the splash still
  // reaches the others.
  CauseDamage();
  NotifyHit(callback);
  co_await engine::Delay(delayHideInMilliSecond, engine::DelayType::Scaled, token);
  ReturnToPool();
}

}  // namespace CharacterLogic::Projectile
