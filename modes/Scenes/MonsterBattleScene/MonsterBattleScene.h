#pragma once
#include "modes/Scenes/BattleScene/BattleScene.h"

// The monster event's battle: the campaign battle run on the event record (its units, enemy and player ages, food
// level) and the event's tables, without the campaign's analytics, free food, hero and upgrade-ad cool-downs. The
// end popup follows every battle, and the fight returns to the event's home screen.
class MonsterBattleScene : public BattleScene {
 protected:
  engine::Task<void> LoadBackground(engine::CancellationToken cancellationToken) override;
  std::vector<std::pair<int, bool>> UnitEntries() const override;
  engine::Task<void> InitBattle() override;
  void OnEndGame() override;
  void OnLobby() override;
  GameState ScheduleState() const override { return GameState::Monster; }
  bool CountsFreezeOutsideSchedule() const override { return true; }
  StatType FoodBonusStat() const override { return StatType::BonusMonsterFoodGained; }
  bool ScrollerCountsFoodBonus() const override { return false; }
  float FoodSpeed() const override;

 private:
  void EndBattle();
};
