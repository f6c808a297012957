/*
 * Summons units instead of hitting. Move starts SpawnChildren and goes back to the pool at once,
 * while each SpawnChildUnit waits for its pooled object, sets up its stats, adds it to the enemy
 * list and places it. These waits can outlast the launch, so they work from values copied out of
 * the projectile beforehand.
 */
#include "battle/CharacterLogic/RangeCharacter/Projectile/SpawnUnitProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"
#include "core/Pool/PoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tasks/Tasks.h"
#include "rules/GameData/DesignTableOf.h"

void SpawnUnitProjectile::Move(std::function<void()> callback) {
  SpawnChildren(unitSpawnId, unitSpawnNumber, transform()->position(), GetCancellationTokenOnDestroy()).Forget();
  NotifyHit(callback);
  ReturnToPool();
}

engine::Task<> SpawnUnitProjectile::SpawnChildren(int unitId, int count, engine::Vector3 origin,
                                                  engine::CancellationToken token) {
  for (int i = 0; i < count; ++i) {
    // Each unit rolls its own place, 0.5 to 1 to the left: from an origin of (5, 1) it lands at x
    // 4 to 4.5 and y 0.1 to 2.5.
    float x = engine::Random::Range(-1.0f, -0.5f);
    float y = engine::Random::Range(-0.9f, 1.5f);
    SpawnChildUnit(unitId, origin + engine::Vector3(x, y, 0), token).Forget();
  }
  co_await engine::NextFrame(token);
}

engine::Task<> SpawnUnitProjectile::SpawnChildUnit(int unitId, engine::Vector3 spawnPosition,
                                                   engine::CancellationToken cancellationToken) {
  // Copied before the wait: the projectile may be launched again meanwhile.
  float buffPercent = scaleNumber;
  std::string key = std::to_string(DesignTableOf<UnitStatConfig>().GetVisualId(unitId));
  engine::GameObject* unit = co_await PoolManager::Instance()->Get(key, cancellationToken, true);
  // Asked after the wait, because the battle can end while the object is being fetched.
  if (GameServices::Instance().IsBattleOver()) {
    PoolManager::Instance()->Remove(unit);  // arrived after the battle: no side to join, as for every spawn
    co_return;
  }
  auto* controller = unit->GetComponent<BaseCharacterController>();
  if (!controller) co_return;
  controller->InitStatData(unitId, false, false, false, buffPercent, false, 0);
  GameServices::Instance().enemyList.emplace_back(controller);
  controller->transform()->SetPosition(spawnPosition);
}
