/*
 * Supplies the kill-count battle from the legend spawn table, where the stage number picks both
 * the schedule and the kill target.
 */
#include "modes/Scenes/DungeonScene/LegendScene.h"

#include "battle/GameServices/GameServices.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

const engine::Vector3 SpawnPoint{6, 0.3f, 0};

}  // namespace

LegendScene::LegendScene()
    : KillCountDungeonScene(DungeonMode::Legend(), LocalizeKeys::DUNGEON_LEGEND_TITLE,
                            LocalizeKeys::DUNGEON_LEGEND_DEFEATED) {}

const std::vector<SpawnElement>* LegendScene::Schedule(int stage) const {
  return DesignTableOf<LegendSpawnConfig>().GetSpawnElements(stage);
}

int LegendScene::PlannedKills(int stage) const { return DesignTableOf<LegendSpawnConfig>().GetLegendNumber(stage); }

void LegendScene::SpawnScheduled(const SpawnElement& element) {
  // The spawns are not awaited: a count of 3 starts three at the same point in one go, and a count
  // of 0 starts none.
  for (int i = 0; i < element.count; ++i)
    GameServices::Instance().SpawnLegendUnit(element.unitId, SpawnPoint, DestroyToken()).Forget();
}
