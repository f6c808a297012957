#pragma once
#include "battle/CharacterLogic/RangeCharacter/Projectile/ExplodeProjectile.h"
#include "engine/anim/ParticleSystem.h"

namespace CharacterLogic::Projectile {

// Flies to the target's feet, plays its effect and explodes there after a delay; it leaves a little later. Both
// waits are in game time and end early only when the projectile is destroyed.
class BoomMoveProjectile : public ExplodeProjectile {
 public:
  // Set on the template.
  int delayDamageInMilliSecond = 600;
  int delayHideInMilliSecond = 200;
  engine::ParticleSystem* particleSystem = nullptr;

  // The target's own position, its ground point.
  engine::Vector3 GetTargetPosition() override;
  void OnComplete(std::function<void()> callback) override;

 private:
  engine::Task<> Explode(std::function<void()> callback);
};

}  // namespace CharacterLogic::Projectile
