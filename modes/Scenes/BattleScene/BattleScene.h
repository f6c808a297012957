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
  // Food per second of the record's food level; the extra-food ad gives 50 seconds of it.
  virtual float FoodSpeed() const;
  // The extra-food ad's amount: 50 seconds of food, rounded half to even.
  static int AdFoodAmount(float foodSpeed);
  // Counts the battles since an ad was watched and shows or hides the extra-food button for this battle.
  void UpdateWatchAdsButton();

 private:
  void OnViewAdsClick();
  void OnViewAdsSuccess();
  void OnFreeFoodClick();
  void EndBattle();

  int _adsCoolDown = 0;
};
