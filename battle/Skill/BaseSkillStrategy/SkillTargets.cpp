/*
 * Walks the live lists of GameServices and runs an action on each target, leaving out bases by
 * index and destroyed entries by their null handle.
 */
#include "battle/Skill/BaseSkillStrategy/SkillTargets.h"

#include "battle/CharacterLogic/BaseCharacterController.h"

std::size_t SkillTargets::FirstEnemyIndex() {
  GameState state = GameServices::Instance().gameState();
  return state == GameState::Battle || state == GameState::Monster ? 1 : 0;
}

void SkillTargets::ForEachEnemy(const std::function<void(BaseCharacterController&)>& action) {
  const CharacterList& enemies = GameServices::Instance().enemyList;
  // The size is read again on each turn, so the index stays in bounds even if an action changes
  // the list.
  for (std::size_t i = FirstEnemyIndex(); i < enemies.size(); ++i)
    if (BaseCharacterController* enemy = enemies[i].Get()) action(*enemy);
}

void SkillTargets::ForEachPlayerUnit(const std::function<void(BaseCharacterController&)>& action) {
  const CharacterList& players = GameServices::Instance().playerList;
  for (std::size_t i = 1; i < players.size(); ++i) {
    BaseCharacterController* unit = players[i].Get();
    if (unit && !unit->IsSpecialUnit()) action(*unit);
  }
}

BaseCharacterController* SkillTargets::FirstEnemy() {
  const CharacterList& enemies = GameServices::Instance().enemyList;
  for (std::size_t i = FirstEnemyIndex(); i < enemies.size(); ++i)
    if (BaseCharacterController* enemy = enemies[i].Get()) return enemy;
  return nullptr;
}

float SkillTargets::PlanarDistanceSquared(engine::Vector3 a, engine::Vector3 b) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  // For a = (3, 4, 9) and b = (0, 0, 0) this is 25, as z plays no part; compare it with a squared
  // range.
  return dx * dx + dy * dy;
}
