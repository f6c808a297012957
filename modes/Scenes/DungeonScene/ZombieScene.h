#pragma once
#include "modes/Scenes/DungeonScene/KillCountDungeonScene.h"

// The Zombie dungeon: each zombie comes at its own height of the lane.
class ZombieScene : public KillCountDungeonScene {
 public:
  ZombieScene();

 protected:
  const std::vector<SpawnElement>* Schedule(int stage) const override;
  int PlannedKills(int stage) const override;
  void SpawnScheduled(const SpawnElement& element) override;
};
