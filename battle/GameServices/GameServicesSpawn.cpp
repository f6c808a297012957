/*
 * Brings fighting objects into a running battle. The public methods only fill in a SpawnOrder, and
 * Spawn does the work: it takes an object from the pool, checks that the battle still runs, gives
 * it stats, adds it to its side and places it. From the end of the wait for the pool onward there
 * is no further suspension, so the battle state tested there holds for the steps that follow
 * unless one of them changes it.
 */
#include <string>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"
#include "battle/HealthBar/BossHealthBarView.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

// Player objects appear up to 0.9 behind and 0.3 ahead of their point; enemies the mirror of that.
engine::Vector3 Scatter(bool isPlayer) {
  // For a point at x 10, a player object lands between 9.1 and 10.3, an enemy between 9.7 and
  // 10.9.
  float x = isPlayer ? engine::Random::Range(-0.9f, 0.3f) : engine::Random::Range(-0.3f, 0.9f);
  float y = engine::Random::Range(-0.3f, 0.3f);
  return {x, y, 0};
}

}  // namespace

engine::Task<void> GameServices::Spawn(SpawnOrder order, engine::Vector3 spawnPosition,
                                       engine::Handle<BossHealthBarView> bossBar,
                                       engine::CancellationToken cancellationToken) {
  // The pool is keyed by the visual id, so units that share a visual share pooled objects; stats
  // and sound still go by the order's own id.
  std::string key = std::to_string(DesignTableOf<UnitStatConfig>().GetVisualId(order.id));
  engine::GameObject* copy = co_await PoolManager::Instance()->Get(key, cancellationToken, true);
  // Tested after the wait, because the mode may have changed while the object loaded.
  if (IsBattleOver()) {
    // The battle ended during the load: there is no mode to take stats from and no side to join.
    PoolManager::Instance()->Remove(copy);
    co_return;
  }
  auto* character = copy->GetComponent<BaseCharacterController>();
  if (!character) co_return;
  // Must come before the bar and the list: the bar shows the character's name and health, and the
  // side is chosen by asking the character itself.
  character->InitStatData(order.id, order.isPlayer, order.isSpecialUnit, order.isBuff, order.buffPercent, order.isDecoy,
                          order.decoyHealthPercent);
  // The handle is empty for orders without a bar, and reads as null if the bar was destroyed
  // during the load.
  if (auto* bar = bossBar.Get()) bar->Init(character);
  (character->IsPlayer() ? playerList : enemyList).emplace_back(character);
  engine::Vector3 offset = order.scatter ? Scatter(character->IsPlayer()) : engine::Vector3::zero();
  character->transform()->SetPosition(spawnPosition + offset);
  // The key follows the unit id, so id 12 plays "sfx_12".
  if (order.playSound) SoundManager::Instance()->Play("sfx_" + std::to_string(order.id), false);
}

engine::Task<void> GameServices::SpawnUnit(int unitId, engine::Vector3 spawnPosition,
                                           engine::CancellationToken cancellationToken, bool isPlayer, bool isBuff,
                                           float buffPercent, bool isDecoy, float decoyHealthPercent, bool isHero) {
  // isHero only turns on the sound here; isSpecialUnit stays false, unlike in SpawnHero.
  return Spawn({.id = unitId,
                .isPlayer = isPlayer,
                .isBuff = isBuff,
                .buffPercent = buffPercent,
                .isDecoy = isDecoy,
                .decoyHealthPercent = decoyHealthPercent,
                .scatter = true,
                .playSound = isHero},
               spawnPosition, nullptr, cancellationToken);
}

engine::Task<void> GameServices::SpawnHero(int unitId, engine::Vector3 spawnPosition,
                                           engine::CancellationToken cancellationToken) {
  // scatter and playSound keep their false defaults, so the hero appears silently and exactly on
  // the point.
  return Spawn({.id = unitId, .isPlayer = true, .isSpecialUnit = true}, spawnPosition, nullptr, cancellationToken);
}

engine::Task<void> GameServices::SpawnBoss(int bossId, engine::Vector3 spawnPosition, BossHealthBarView* healthBarView,
                                           engine::CancellationToken cancellationToken) {
  // isPlayer is left false, which makes the boss an enemy. The raw bar pointer becomes a handle in
  // this call, before loading begins.
  return Spawn({.id = bossId, .isSpecialUnit = true}, spawnPosition, healthBarView, cancellationToken);
}

engine::Task<void> GameServices::SpawnZombieUnit(int unitId, engine::Vector3 spawnPosition,
                                                 engine::CancellationToken cancellationToken) {
  return Spawn({.id = unitId, .scatter = true}, spawnPosition, nullptr, cancellationToken);
}

engine::Task<void> GameServices::SpawnLegendUnit(int unitId, engine::Vector3 spawnPosition,
                                                 engine::CancellationToken cancellationToken) {
  return SpawnZombieUnit(unitId, spawnPosition, cancellationToken);
}
