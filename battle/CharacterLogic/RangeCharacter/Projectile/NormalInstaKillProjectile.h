#pragma once
#include "battle/CharacterLogic/RangeCharacter/Projectile/BaseProjectile.h"

// Flies to the target and kills it at once, whatever its hit points; no hit effect.
class NormalInstaKillProjectile : public BaseProjectile {
 public:
  void CauseDamage() override;
};
