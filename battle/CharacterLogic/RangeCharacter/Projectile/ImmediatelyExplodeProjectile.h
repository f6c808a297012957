#pragma once
#include "battle/CharacterLogic/RangeCharacter/Projectile/ExplodeProjectile.h"

namespace CharacterLogic::Projectile {

// Explodes at once over the target, without flying.
class ImmediatelyExplodeProjectile : public ExplodeProjectile {
 public:
  void Move(std::function<void()> callback) override;
};

}  // namespace CharacterLogic::Projectile
