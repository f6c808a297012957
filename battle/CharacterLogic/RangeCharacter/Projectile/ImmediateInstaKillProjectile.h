#pragma once
#include <string>

#include "battle/CharacterLogic/RangeCharacter/Projectile/BaseProjectile.h"

// Kills the target at once without flying, under its explosion effect.
class ImmediateInstaKillProjectile : public BaseProjectile {
 public:
  // Set on the template: pool key of the effect placed at the target's feet.
  std::string explodeFX;

  void Move(std::function<void()> callback) override;
  void CauseDamage() override;
};
