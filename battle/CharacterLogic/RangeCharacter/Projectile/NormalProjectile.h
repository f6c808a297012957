#pragma once
#include "battle/CharacterLogic/RangeCharacter/Projectile/BaseProjectile.h"

// Flies to the target and deals the shooter's damage, after the critical roll, times the scale number.
class NormalProjectile : public BaseProjectile {
 public:
  void CauseDamage() override;
};
