#pragma once
#include "battle/HealthBar/BossHealthBarView.h"
#include "modes/Scenes/DungeonScene/DungeonBattleScene.h"

// The Boss dungeon: one boss against the player's base and the stage's units, won when the enemy side is empty.
// The win draws the stage's equipment; the entry popup reveals it on the way back.
class BossScene : public DungeonBattleScene {
 public:
  BossHealthBarView* bossHealthBarView = nullptr;
  // Where the boss is placed.
  engine::Transform* bossTransOffset = nullptr;

  BossScene() : DungeonBattleScene(DungeonMode::Boss()) {}

 protected:
  // No schedule: the boss and its own summons are the enemies.
  GameState ScheduleState() const override { return GameState::Lobby; }
  void SpawnScheduled(const SpawnElement&) override {}
  void OnSkillsReady() override;
  void OnKillEnemy() override;
  void GrantReward(const DungeonAgeData& wonStage) override;
  void FinishWin() override;
  engine::SceneData WinData() const override { return true; }
};
