#pragma once
#include "battle/CharacterLogic/RangeCharacter/Projectile/BaseProjectile.h"

// Summons enemy units just behind and around where it stands, without flying; in the boss mode their strength
// follows the scale number.
class SpawnUnitProjectile : public BaseProjectile {
 public:
  // Set on the template.
  int unitSpawnId = 0;
  int unitSpawnNumber = 3;

  void Move(std::function<void()> callback) override;
  // One enemy unit from the pool at spawnPosition; nothing joins the list when the object has no controller.
  engine::Task<> SpawnChildUnit(int unitId, engine::Vector3 spawnPosition, engine::CancellationToken cancellationToken);

 private:
  engine::Task<> SpawnChildren(int unitId, int count, engine::Vector3 origin, engine::CancellationToken token);
};
