#pragma once
#include <string_view>
#include <vector>

#include "core/Data/ResourceData.h"
#include "modes/Scenes/DungeonScene/DungeonBattleScene.h"

// A dungeon won by killing every enemy of the stage's timed schedule (the Legend and Zombie dungeons): a title, a
// kill counter, and the stage's reward shown by the collect popup before the way home.
class KillCountDungeonScene : public DungeonBattleScene {
 public:
  engine::Text* titleText = nullptr;
  engine::Text* numberText = nullptr;

  int killedNumber() const { return _killedNumber; }
  int maxNumber() const { return _maxNumber; }
  const ResourceData& reward() const { return _reward; }

 protected:
  // The text keys of the title and of the counter ("{0}/{1}" of killed and planned).
  KillCountDungeonScene(const DungeonMode& mode, std::string_view titleKey, std::string_view defeatedKey)
      : DungeonBattleScene(mode), titleKey(titleKey), defeatedKey(defeatedKey) {}

  // The stage's schedule and its planned kills.
  virtual const std::vector<SpawnElement>* Schedule(int stage) const = 0;
  virtual int PlannedKills(int stage) const = 0;

  void PrepareStage() override;
  void OnKillEnemy() override;
  void GrantReward(const DungeonAgeData& wonStage) override;
  void FinishWin() override;
  engine::SceneData WinData() const override { return _reward; }

 private:
  void UpdateNumberText();

  std::string_view titleKey;
  std::string_view defeatedKey;
  int _killedNumber = 0;
  int _maxNumber = 0;
  ResourceData _reward;
};
