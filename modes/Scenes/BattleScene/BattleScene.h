#pragma once
#include "modes/Scenes/BattleScene/BaseBattleScene.h"

// The campaign battle: the player's units of the current age against the enemy age's schedule, with extra food by
// ad or for free, and the end of the battle settled here (enemy age, consolation coins, analytics).
class BattleScene : public BaseBattleScene {
 public:
  static constexpr const char* FoodAdPlacement = "battle_play";

  engine::Button* watchAdsButton = nullptr;
  engine::Text* resourceAdsText = nullptr;
  engine::Button* freeFoodButton = nullptr;

  int adsCoolDown() const { return _adsCoolDown; }

 protected:
  void OnCreated() override;
  engine::Task<void> LoadBackground(engine::CancellationToken cancellationToken) override;
  void UpdatePauseButton() override;
  std::vector<std::pair<int, bool>> UnitEntries() const override;
  engine::Task<void> InitBattle() override;
  void OnEndGame() override;
  void OnLobby() override;
  GameState ScheduleState() const override { return GameState::Battle; }
  bool CanSpawnScheduled() const override;
  void SpawnScheduled(const SpawnElement& element) override;

 private:
  void UpdateWatchAdsButton();
  void OnViewAdsClick();
  void OnViewAdsSuccess();
  void OnFreeFoodClick();
  void EndBattle();

  int _adsCoolDown = 0;
};
