#pragma once
#include "battle/CharacterLogic/RangeCharacter/Projectile/ExplodeProjectile.h"
#include "engine/anim/ParticleSystem.h"

namespace CharacterLogic::Projectile {

// A beam from where it stands towards the target, without flying: after a delay the target takes the final damage
// and every other fighter of its side within the beam's length and width takes `damageExplosion` of it; the beam
// leaves a little later. Both waits are in game time and end early only when the projectile is destroyed.
class BeamDamageProjectile : public ExplodeProjectile {
 public:
  // Set on the template.
  int delayTimeMilliSecond = 300;
  int delayHideMilliSecond = 300;
  float distance = 0;  // length of the beam from its origin
  float range = 0;     // half its width
  engine::ParticleSystem* particleSystem = nullptr;

  void Move(std::function<void()> callback) override;
  void DamageToNearTarget(float damage) override;
  // Whether `current` lies on the beam: ahead of the origin towards the target's opponents, no further than
  // `distance` along the beam, no further than `range` from it (x-y plane). A beam whose origin is its target
  // point has no direction of its own and runs level, towards the side the target's opponents face.
  bool IsInRange(engine::Vector3 current, bool isTargetPlayer);

 private:
  engine::Task<> Fire(std::function<void()> callback);
};

}  // namespace CharacterLogic::Projectile
