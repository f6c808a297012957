/*
 * Fires a beam in place. Move starts Fire, which turns and plays the particle effect, waits, deals
 * the damage, notifies the shooter, waits again and gives the projectile back to the pool. The
 * inherited CauseDamage hits the target and calls DamageToNearTarget here, which picks the other
 * fighters with IsInRange.
 */
#include "battle/CharacterLogic/RangeCharacter/Projectile/BeamDamageProjectile.h"

#include <cmath>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "engine/tasks/Tasks.h"

namespace CharacterLogic::Projectile {

void BeamDamageProjectile::Move(std::function<void()> callback) { Fire(std::move(callback)).Forget(); }

engine::Task<> BeamDamageProjectile::Fire(std::function<void()> callback) {
  engine::CancellationToken token = GetCancellationTokenOnDestroy();
  if (particleSystem) {
    engine::Vector3 to = GetTargetPosition() - particleSystem->transform()->position();
    // When both differences are zero there is no angle to take, so the effect keeps its rotation.
    // Dividing by Deg2Rad turns radians into degrees: (1, 1) gives 45.
    if (to.x != 0 || to.y != 0) particleSystem->transform()->SetEulerZ(std::atan2(to.y, to.x) / engine::math::Deg2Rad);
    particleSystem->Play();
  }
  co_await engine::Delay(delayTimeMilliSecond, engine::DelayType::Scaled, token);
  CauseDamage();
  NotifyHit(callback);
  co_await engine::Delay(delayHideMilliSecond, engine::DelayType::Scaled, token);
  ReturnToPool();
}

void BeamDamageProjectile::DamageToNearTarget(float damage) {
  ForEachOtherOnTargetSide([&](BaseCharacterController& entry) {
    if (IsInRange(entry.transform()->position() + engine::Vector3(0, HitFxHeight, 0), targetIsPlayer))
      entry.OnDamaged(damage, false).Forget();
  });
}

bool BeamDamageProjectile::IsInRange(engine::Vector3 current, bool isTargetPlayer) {
  engine::Vector2 p = transform()->position().XY();
  // Read at damage time, after the delay, not when the effect was turned.
  engine::Vector2 t = GetTargetPosition().XY();
  engine::Vector2 q = current.XY();
  engine::Vector2 d = t - p;
  float lengthSquared = d.x * d.x + d.y * d.y;
  // Shots at the player side run towards -x, shots at the enemy side towards +x.
  if (lengthSquared == 0) {
    d = {isTargetPlayer ? -1.0f : 1.0f, 0};
    lengthSquared = 1;
  }
  // Projects `current` onto the beam's line: with p (0, 0), t (4, 0) and q (2, 0.3), along is 8 /
  // 16 = 0.5 and the foot (2, 0), 0.3 off the beam. It is not capped at 1, so fighters beyond the
  // target count too, up to `distance`.
  float along = ((q.x - p.x) * d.x + (q.y - p.y) * d.y) / lengthSquared;
  engine::Vector2 foot = p + d * along;
  if (isTargetPlayer ? foot.x > p.x : foot.x < p.x) return false;
  engine::Vector2 fromOrigin = foot - p;
  if (fromOrigin.x * fromOrigin.x + fromOrigin.y * fromOrigin.y > distance * distance) return false;
  engine::Vector2 fromBeam = foot - q;
  return fromBeam.x * fromBeam.x + fromBeam.y * fromBeam.y <= range * range;
}

}  // namespace CharacterLogic::Projectile
