#include "modes/Scenes/DungeonScene/DungeonBattleScene.h"

#include <string>

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/Awaitables.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/UpgradeConfig.h"

void DungeonBattleScene::OnSet(const engine::SceneData& data) { _entry = data.ValueOr(DungeonEntry::Key); }

engine::Task<void> DungeonBattleScene::LoadBackground(engine::CancellationToken cancellationToken) {
  return _mode.SetBackground(spriteRenderer, cancellationToken);
}

std::vector<std::pair<int, bool>> DungeonBattleScene::UnitEntries() const {
  return {{_units.firstUnit, true}, {_units.secondUnit, true}, {_units.thirdUnit, true}};
}

engine::Task<void> DungeonBattleScene::InitBattle() {
  ++_run;
  _winStarted = false;
  _isWin = false;
  ResetFreezeAndFood();
  const DungeonAgeData& stage = _mode.Stage();
  _units = stage.playerUnit;
  PrepareStage();
  SoundManager::Instance()->Play(std::to_string(_mode.ModeId()), true);
  ShowBottomPanel();
  _mode.InitPlay(parentPanel, DestroyToken()).Forget();
  // The last row of the stage's food level sets the rate; without one the rate of the last battle stays.
  for (const UpgradeData& row : DesignTableOf<UpgradeConfig>().items)
    if (row.level == stage.foodLevel) SetFoodSpeed(row.foodSpeed);
  ReloadHeroUI();
  if (heroSpawnButton) heroSpawnButton->SetActive(Player::CurrentUser().GetBattleHeroId() != 0);
  co_await InitSkills();
  OnSkillsReady();
}

bool DungeonBattleScene::ProducesFood() const { return GameServices::Instance().gameState() == _mode.state; }

void DungeonBattleScene::SetListeners(bool add) {
  BaseBattleScene::SetListeners(add);
  NotificationCenter& hub = NotificationCenter::Instance();
  if (add)
    hub.Add(NT::KillEnemyEvent, this, &DungeonBattleScene::OnKillEnemy);
  else
    hub.Remove(NT::KillEnemyEvent, this, &DungeonBattleScene::OnKillEnemy);
}

void DungeonBattleScene::StartWin() {
  if (_winStarted || GameServices::Instance().gameState() != _mode.state) return;
  _winStarted = true;
  WinDungeon().Forget();
}

// A base that falls in the first wait makes the run a loss, already on its way home: the routine stops there. After
// the second wait it goes on only in the end state it set itself, so it settles each win once.
engine::Task<void> DungeonBattleScene::WinDungeon() {
  GameServices& services = GameServices::Instance();
  const int run = _run;
  co_await engine::Delay(FirstWaitMs, engine::DelayType::Scaled, DestroyToken());
  if (run != _run || services.gameState() != _mode.state) co_return;
  // No enemy base falls in a dungeon, so the fight's result is set here (else it kept the last campaign battle's).
  services.isWin = true;
  services.SetGameState(GameState::EndGame);
  co_await engine::Delay(SecondWaitMs, engine::DelayType::Scaled, DestroyToken());
  if (run != _run || services.gameState() != GameState::EndGame) co_return;
  const DungeonAgeData wonStage = _mode.Stage();
  UserInfo& user = Player::CurrentUser();
  // An ad entry was paid at the entry; keys refilled during the run are not the run's to spend.
  if (_entry == DungeonEntry::Key && _mode.Keys() >= 1)
    user.AddResource(_mode.Data().dailyResData.resourceType, -1, true);
  _mode.AdvanceStage();
  // Granted now, with the key and the stage: the reopened entry popup only shows it, so a quit in between
  // loses nothing and a reopening grants nothing twice.
  GrantReward(wonStage);
  _isWin = true;
  FinishWin();
}

void DungeonBattleScene::OnLobby() {
  engine::SceneManager* scenes = manager();
  if (!scenes) return;
  scenes->ShowScreen(std::string(SceneName::HomeScene));
  ReopenInfoPopup(_isWin ? WinData() : engine::SceneData{}).Forget();
}

engine::Task<void> DungeonBattleScene::ReopenInfoPopup(engine::SceneData data) {
  engine::Handle<engine::SceneManager> scenes(manager());
  co_await engine::Delay(PopupDelayMs, engine::DelayType::Real, DestroyToken());
  if (scenes) scenes->ShowPopup(std::string(_mode.infoPopup), std::move(data));
}
