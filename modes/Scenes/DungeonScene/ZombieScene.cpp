/*
 * Supplies the kill-count battle from the zombie spawn table, where the stage number picks both
 * the schedule and the kill target, and scatters the arrivals over the lane's height.
 */
#include "modes/Scenes/DungeonScene/ZombieScene.h"

#include "battle/GameServices/GameServices.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "engine/core/Random.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

constexpr float SpawnX = 6;
constexpr float LaneHalfHeight = 2;

}  // namespace

ZombieScene::ZombieScene()
    : KillCountDungeonScene(DungeonMode::Zombie(), LocalizeKeys::DUNGEON_ZOMBIE_TITLE,
                            LocalizeKeys::DUNGEON_ZOMBIE_DEFEATED) {}

const std::vector<SpawnElement>* ZombieScene::Schedule(int stage) const {
  return DesignTableOf<ZombieSpawnConfig>().GetSpawnElements(stage);
}

int ZombieScene::PlannedKills(int stage) const { return DesignTableOf<ZombieSpawnConfig>().GetZombieNumber(stage); }

void ZombieScene::SpawnScheduled(const SpawnElement& element) {
  for (int i = 0; i < element.count; ++i) {
    // Drawn inside the loop, so units of one element differ in height, between -2 and 2, while x
    // stays 6.
    const engine::Vector3 at{SpawnX, engine::Random::Range(-LaneHalfHeight, LaneHalfHeight), 0};
    GameServices::Instance().SpawnZombieUnit(element.unitId, at, DestroyToken()).Forget();
  }
}
