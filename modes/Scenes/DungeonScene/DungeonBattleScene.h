#pragma once
#include <string>

#include "modes/Dungeon/DungeonMode.h"
#include "modes/Scenes/BattleScene/BaseBattleScene.h"

// What the three dungeon battles share on the battle screen's skeleton: the stage's three units, the food rate of
// the stage's food level, the dungeon's music, the win routine (key, stage, reward) and the way back home, where
// the dungeon's entry popup opens again 0.2 s of real time later, with the win's data or without data.
class DungeonBattleScene : public BaseBattleScene {
 public:
  static constexpr int FirstWaitMs = 1000;
  static constexpr int SecondWaitMs = 500;
  static constexpr int PopupDelayMs = 200;

  bool isWin() const { return _isWin; }
  DungeonEntry entry() const { return _entry; }

 protected:
  explicit DungeonBattleScene(const DungeonMode& mode) : _mode(mode) {}

  // The popup hands over how the run was entered; without data it counts as a key entry.
  void OnSet(const engine::SceneData& data) override;
  engine::Task<void> LoadBackground(engine::CancellationToken cancellationToken) override;
  std::vector<std::pair<int, bool>> UnitEntries() const override;
  engine::Task<void> InitBattle() override;
  void OnLobby() override;
  GameState ScheduleState() const override { return _mode.state; }
  bool ProducesFood() const override;
  void SetListeners(bool add) override;

  // The dungeon's own steps of the set-up: before the shared ones and after the skills.
  virtual void PrepareStage() {}
  virtual void OnSkillsReady() {}
  virtual void OnKillEnemy() = 0;
  // Grants the reward of the won stage; `wonStage` is its row, read before the stage advanced.
  virtual void GrantReward(const DungeonAgeData& wonStage) = 0;
  // What follows the grant: straight home, or a popup first.
  virtual void FinishWin() = 0;
  // The entry popup's data after a win.
  virtual engine::SceneData WinData() const = 0;

  // Starts the win routine once per battle.
  void StartWin();
  const DungeonMode& mode() const { return _mode; }

 private:
  engine::Task<void> WinDungeon();
  engine::Task<void> ReopenInfoPopup(engine::SceneData data);

  const DungeonMode& _mode;
  DungeonEntry _entry = DungeonEntry::Key;
  DungeonAgeDetail _units;
  // Counts the set-ups, so a win routine of an earlier battle never acts on a later one.
  int _run = 0;
  bool _winStarted = false;
  bool _isWin = false;
};
