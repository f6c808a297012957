/*
 * Runs a base from its first hit points to the end of the battle. An Init method sets the hit
 * points and enters the idle state; OnDamaged lowers them, and the hit that brings them to zero
 * goes through EndBattle, which records the outcome and starts the fall. OnDead then closes the
 * battle, called by the end of the dead animation or by the timer in EndFallWithoutAnimation,
 * whichever comes first; fallEnded keeps the later call out.
 */
#include "battle/TowerLogic/TowerController.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "battle/CharacterLogic/BaseCharacterView.h"
#include "battle/Common/SaturatedInt.h"
#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerView.h"
#include "core/Data/DataForTips.h"
#include "core/Data/Player.h"
#include "core/Haptic/HapticController.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/Awaitables.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Quest/QuestHelper.h"
#include "rules/Stat/StatHelper.h"

namespace {

// From the third campaign battle on, the double-coin popup comes before the return home.
constexpr int kBattlesWithoutDoubleGold = 3;
// How long past its dead animation and dissolve a fall may take before the battle ends without them.
constexpr float kFallSlackSeconds = 1;

float BaseLevelHp(bool ofEvent) {
  float baseHp = 0;
  ResourceData nextCost;
  if (ofEvent)
    Player::CurrentUserEvent().IsMaxBaseHpProgression(baseHp, nextCost);
  else
    Player::CurrentUser().IsMaxBaseHpProgression(baseHp, nextCost);
  return baseHp;
}

float EnemyBaseHp(int timeline, int ageIndex) {
  return static_cast<float>(DesignTableOf<TimelineConfig>().GetEnemyHp(timeline, ageIndex));
}

float BaseHpBonus() { return StatHelper::GetMultiplierStat(StatType::BonusBaseHp); }

// The popup resets the fight when it closes; without it the fight is reset at once rather than left hanging.
void OpenDoubleGoldPopup(engine::SceneData data, std::function<void()> resetFight) {
  engine::SceneManager* manager = engine::SceneManager::Instance();
  // resetFight is passed without a move because the fallback below still calls it.
  if (manager && manager->ShowPopup(std::string(SceneName::DoubleGoldPopup), std::move(data), {}, resetFight)) return;
  engine::Debug::LogError("DoubleGoldPopup could not be opened; the battle is reset at once");
  resetFight();
}

}  // namespace

BaseCharacterView* TowerController::CharacterView() const { return towerView; }

void TowerController::InitStat(bool isPlayerBase, float hp) {
  if (!towerView) throw std::logic_error("base " + gameObject()->name + " has no TowerView");
  isPlayer = isPlayerBase;
  CurrentHp = hp;
  MaxHp = hp;
  // The states reach the base through this pointer, so it is set before the first GoToState.
  towerIdleState.parentController = this;
  towerDeadState.parentController = this;
  towerView->InitView(false, false);
  GoToState(&towerIdleState);
}

void TowerController::InitTowerStat(bool isPlayerBase) {
  const UserInfo& user = Player::CurrentUser();
  // Only the player's base takes the stat multiplier: a level value of 200 with a multiplier of
  // 1.5 gives 300.
  InitStat(isPlayerBase, isPlayerBase ? BaseLevelHp(false) * BaseHpBonus()
                                      : EnemyBaseHp(user.CurrentTimeLine, user.curEnemyAgeIndex));
}

void TowerController::InitMonsterTowerStat(bool isPlayerBase) {
  // The event's enemy bases use the campaign table at timeline 1; its player base takes no bonus.
  InitStat(isPlayerBase,
           isPlayerBase ? BaseLevelHp(true) : EnemyBaseHp(1, Player::CurrentUserEvent().curEnemyAgeIndex));
}

void TowerController::InitDungeonTowerStat(DungeonRow row) {
  const DungeonAgeData& stage = RequireDungeonStage(row, CurrentDungeonStage(row));
  float levelHp = static_cast<float>(DesignTableOf<UpgradeConfig>().GetLevelBaseHp(stage.baseLevel));
  InitStat(true, levelHp * BaseHpBonus());
}

void TowerController::InitZombieTowerStat() { InitDungeonTowerStat(DungeonRow::Zombie); }

void TowerController::InitLegendTowerStat() { InitDungeonTowerStat(DungeonRow::Legend); }

void TowerController::InitBossTowerStat() { InitDungeonTowerStat(DungeonRow::Boss); }

int TowerController::CoinsOfHit(float damage) const {
  // Coins count only hit points that were there to lose: 30 damage to a base with 12.4 left gives
  // 12. nearbyint follows the current rounding mode, by default halves to even, so 2.5 gives 2.
  return SaturatedInt(std::nearbyint(damage < CurrentHp ? damage : CurrentHp));
}

engine::Task<> TowerController::OnDamaged(float damage, bool isForceKill) {
  if (CurrentHp <= 0) co_return;
  // Taken before CurrentHp drops, as CoinsOfHit caps the damage at what is left.
  int coins = CoinsOfHit(damage);
  // The result may be below zero, such as 10 - 30 = -20, so a fallen base is recognised by <= 0,
  // not by 0.
  CurrentHp = isForceKill ? 0 : CurrentHp - damage;
  HapticController::Instance()->VibrateOne(HapticLevel::HARD);
  towerView->ShowFlash().Forget();
  SoundManager::Instance()->Play(SoundName::BaseHitSound(), false);
  NotificationCenter::Instance().Post(NT::UpdateVisualHpBar);
  // Read before EndBattle turns the state to EndGame, so the felling hit still pays its coins.
  GameState state = GameServices::Instance().gameState();
  // A forced kill pays nothing, nor do hits on the player's base or hits in the dungeon states.
  if (!IsPlayer() && !isForceKill) {
    if (state == GameState::Battle)
      DropGold(coins).Forget();
    else if (state == GameState::Monster)
      DropMonsterCoin(coins).Forget();
  }
  if (CurrentHp <= 0 && CurrentState() != &towerDeadState) EndBattle();
  co_await engine::NextFrame(GetCancellationTokenOnDestroy());
}

void TowerController::EndBattle() {
  GameServices& services = GameServices::Instance();
  GameState state = services.gameState();
  // A battle ends once: a beam or a delayed blast that fells the other base afterwards changes nothing.
  if (state == GameState::EndGame || state == GameState::Lobby) return;
  GoToState(&towerDeadState);
  // The side whose base falls has lost, so the player wins when the base is not theirs.
  services.isWin = !IsPlayer();
  // Called for a win as well as a loss; the argument tells which.
  if (state == GameState::Battle) Player::CurrentUser().ProcessLoseBattle(services.isWin);
  if (services.isWin && state == GameState::Monster)
    QuestHelper::UpdateEventQuest(QuestType::DefeatAge, Player::CurrentUserEvent().HighestEnemyAgeIndex);
  // Kept now: another change of state before the end of the fall (a dungeon screen's own win) must not hide it.
  fallenIn = state;
  // Comes after isWin and fallenIn are set, so code that reacts to EndGame finds both. It also
  // makes a later EndBattle of the other base return early.
  services.SetGameState(GameState::EndGame);
  EndFallWithoutAnimation().Forget();
}

engine::Task<> TowerController::EndFallWithoutAnimation() {
  // An empty result means that no animation end can be waited for, so OnDead follows without a
  // delay.
  std::optional<float> seconds = towerView->DeadAnimationSeconds();
  if (seconds) {
    // If the animation took 1.5 seconds and the dissolve 0.5, the deadline would be 1.5 + 0.5 + 1
    // = 3 seconds, passed on as 3000 milliseconds.
    const float deadline = *seconds + BaseCharacterView::DissolveSeconds + kFallSlackSeconds;
    co_await engine::Delay(static_cast<int>(deadline * 1000), engine::DelayType::Scaled,
                           GetCancellationTokenOnDestroy());
    if (fallEnded) co_return;
    engine::Debug::LogWarning("Base " + gameObject()->name + ": the dead animation never ended; the battle ends");
  } else {
    engine::Debug::LogWarning("Base " + gameObject()->name + " has no dead animation; the battle ends at once");
  }
  OnDead();
}

void TowerController::OnDead() {
  if (fallEnded) return;
  fallEnded = true;
  GameServices& services = GameServices::Instance();
  // The stored state decides, because EndBattle has already set the game state to EndGame, which
  // would lead to the empty case.
  switch (fallenIn) {
    case GameState::Battle: {
      const UserInfo& user = Player::CurrentUser();
      // Counts 0 to 2 go straight to the reset; from 3 on the popup opens with the result.
      if (user.BattleCount < kBattlesWithoutDoubleGold) {
        services.ResetGamePlay();
        return;
      }
      DataForTips tips;
      tips.isWin = services.isWin;
      tips.age = user.curEnemyAgeIndex;
      tips.timline = user.CurrentTimeLine;
      tips.battleCount = user.BattleCount;
      OpenDoubleGoldPopup(tips, [] { GameServices::Instance().ResetGamePlay(); });
      return;
    }
    case GameState::Zombie:
    case GameState::Legend:
    case GameState::Boss:
      services.ResetGamePlayDungeon();
      return;
    case GameState::Monster:
      OpenDoubleGoldPopup({}, [] { GameServices::Instance().ResetGamePlayDungeon(); });
      return;
    case GameState::Lobby:
    case GameState::EndGame:
      return;
  }
}

void TowerController::GameStateChange() {
  GameServices& services = GameServices::Instance();
  // The base stays in its list through EndGame and leaves it only when the lobby state arrives.
  if (services.gameState() != GameState::Lobby) return;
  RemoveFromList(IsPlayer() ? services.playerList : services.enemyList, this);
  // A base is no pool object: this only deactivates it until its container is cleared.
  PoolManager::Instance()->Remove(gameObject());
}

void TowerController::OnEnable() {
  NotificationCenter::Instance().Add(NT::GameStateChanged, this, &TowerController::GameStateChange);
}

void TowerController::OnDisable() {
  NotificationCenter::Instance().Remove(NT::GameStateChanged, this, &TowerController::GameStateChange);
}
