#pragma once
#include <string>

#include "battle/CharacterLogic/RangeCharacter/Projectile/BaseProjectile.h"

// Flies to the target and explodes: the target takes the final damage and every other fighter of its side
// strictly within `damageRange` (x-y plane) of the explosion takes `damageExplosion` of it. The side's base is hit
// like any other fighter when it is close enough.
class ExplodeProjectile : public BaseProjectile {
 public:
  // Set on the template.
  float damageExplosion = 0.5f;
  float damageRange = 0.5f;
  std::string explodeFX;

  void CauseDamage() override;
  // Splash around where the projectile stands now.
  virtual void DamageToNearTarget(float damage);

 protected:
  // The target's side as launched at; every entry but the target itself.
  void ForEachOtherOnTargetSide(const std::function<void(BaseCharacterController&)>& action) const;
};
