#pragma once
#include "battle/CharacterLogic/RangeCharacter/Projectile/BaseProjectile.h"

// Stuns the whole player side at once, heroes included and the base spared, whatever side its target is on; each
// unit also takes the shooter's damage times the scale, without a critical roll.
class StunProjectile : public BaseProjectile {
 public:
  // Set on the template: seconds.
  float stunDuration = 0;

  void Move(std::function<void()> callback) override;

 private:
  static engine::Task<> StunPlayerSide(float stunDuration, float stunDamage, engine::CancellationToken token);
};
