#pragma once
#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/DungeonStage.h"
#include "battle/TowerLogic/FSM_State_Tower_Dead.h"
#include "battle/TowerLogic/FSM_State_Tower_Idle.h"

class TowerView;

// A base: a fighting object that never moves or attacks. Its hit points come from the player's upgrades or the
// design tables by mode; every hit on the enemy base pays coins, and its fall ends the battle once.
class TowerController : public BaseCharacterController {
 public:
  FSM_State_Tower_Idle towerIdleState;
  FSM_State_Tower_Dead towerDeadState;
  TowerView* towerView = nullptr;

  BaseCharacterView* CharacterView() const override;

  // The five stat set-ups, one per kind of battle.
  void InitTowerStat(bool isPlayer);
  void InitMonsterTowerStat(bool isPlayer);
  // Throw std::out_of_range when the table lacks the chosen stage.
  void InitZombieTowerStat();
  void InitLegendTowerStat();
  void InitBossTowerStat();
  void InitDungeonTowerStat(DungeonRow row);

  engine::Task<> OnDamaged(float damage, bool isForceKill) override;
  // The end of the battle, once the dead animation is over, by the mode that ended; once per fall.
  void OnDead() override;
  // On the return to Lobby the base leaves its side and is deactivated.
  void GameStateChange();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitStat(bool isPlayer, float hp);
  // The coins a hit pays: the hit points it really took, rounded half to even.
  int CoinsOfHit(float damage) const;
  // The first fall of a base in a running battle ends it.
  void EndBattle();
  // The end of the battle must not hang on a cosmetic: without a dead animation it comes at once, and when the
  // animation and its dissolve have not ended it by their length and some slack, it comes then.
  engine::Task<> EndFallWithoutAnimation();

  GameState fallenIn = GameState::Lobby;  // the mode that was running when this base fell
  bool fallEnded = false;
};
