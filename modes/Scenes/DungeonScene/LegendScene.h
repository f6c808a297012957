#pragma once
#include "modes/Scenes/DungeonScene/KillCountDungeonScene.h"

// The Legend dungeon: the stage's legends come at a fixed point of the lane.
class LegendScene : public KillCountDungeonScene {
 public:
  LegendScene();

 protected:
  const std::vector<SpawnElement>* Schedule(int stage) const override;
  int PlannedKills(int stage) const override;
  void SpawnScheduled(const SpawnElement& element) override;
};
