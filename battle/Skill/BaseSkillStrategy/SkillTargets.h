#pragma once
#include <functional>

#include "battle/GameServices/GameServices.h"

class BaseCharacterController;

// Whom the skills act on. The player side is walked from its second entry (entry 0 is the player base). The enemy
// side starts after the enemy base in Battle and Monster, and at its first entry in the dungeons, which have no
// enemy base. The lists are read live, by index, so an entry added meanwhile is seen; destroyed entries are passed
// over.
class SkillTargets {
 public:
  static void ForEachEnemy(const std::function<void(BaseCharacterController&)>& action);
  // Player units from the second entry on, heroes passed over.
  static void ForEachPlayerUnit(const std::function<void(BaseCharacterController&)>& action);
  // The first enemy target, or null when only the enemy base (or nothing) is on the field.
  static BaseCharacterController* FirstEnemy();
  // Squared distance in the x-y plane.
  static float PlanarDistanceSquared(engine::Vector3 a, engine::Vector3 b);

 private:
  // Index of the first enemy target in enemyList.
  static std::size_t FirstEnemyIndex();
};
