/*
 * Runs the common course of a battle from showing the screen to leaving it. OnShow registers the
 * listeners and starts the derived InitBattle, which fills the schedule and sets the food speed.
 * Update then advances two separate clocks, one for enemy spawns and one for food, while
 * notifications bring in freezes, button refreshes and state changes. Because these clocks and the
 * bottom panel's fade outlive a battle, the derived set-up has to call the reset methods before
 * the next one.
 */
#include "modes/Scenes/BattleScene/BaseBattleScene.h"

#include <algorithm>
#include <string>

#include "battle/GameServices/GameServices.h"
#include "battle/Skill/BaseSkillUI/SkillButton.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Camera.h"
#include "engine/device/Screen.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tween/UiTweens.h"
#include "modes/HeroUI/HeroUI.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Quest/QuestHelper.h"
#include "rules/Stat/StatHelper.h"
#include "services/Mediation/AdsManager.h"
#include "widgets/UI/Widgets/BackgroundScroller.h"

namespace {

constexpr float BottomFadeSeconds = 0.5f;
constexpr float CameraHeightPerAspect = 5.4f;

}  // namespace

void BaseBattleScene::OnCreated() {
  if (pauseButton)
    pauseButton->onClick.AddListener(
        [this] {
          if (engine::SceneManager* scenes = manager()) scenes->ShowPopup(std::string(SceneName::PausePopup));
        },
        this);
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Screen& screen = engine::Screen::Current();
    // The size follows height over width: a 1080 by 1920 screen gives 1.78 * 5.4 = 9.6. Without
    // the casts the integer division would give 1.
    camera->orthographicSize =
        static_cast<float>(screen.height) / static_cast<float>(screen.width) * CameraHeightPerAspect;
  }
}

void BaseBattleScene::OnShow() {
  AdsManager::Instance()->ShowBannerAd();
  GameServices::Instance().EntityContainer = entityContainer;
  LoadBackground(DestroyToken()).Forget();
  UpdatePauseButton();
  // Registered before InitBattle starts, so notifications posted during the set-up already reach
  // this screen.
  SetListeners(true);
  InitBattle().Forget();
}

void BaseBattleScene::OnHide() { SetListeners(false); }

void BaseBattleScene::SetListeners(bool add) {
  NotificationCenter& hub = NotificationCenter::Instance();
  if (add) {
    hub.Add(NT::UpdateGamePlayUI, this, &BaseBattleScene::ReloadHeroUI);
    hub.Add(NT::GameStateChanged, this, &BaseBattleScene::CheckCurrentGameState);
    hub.Add(NT::UpdateFreezeBehaviour, this, &BaseBattleScene::UpdateFreeze);
  } else {
    // Mirrors the additions above one for one; a listener added there but not removed here would
    // stay registered while the screen is hidden.
    hub.Remove(NT::UpdateGamePlayUI, this, &BaseBattleScene::ReloadHeroUI);
    hub.Remove(NT::GameStateChanged, this, &BaseBattleScene::CheckCurrentGameState);
    hub.Remove(NT::UpdateFreezeBehaviour, this, &BaseBattleScene::UpdateFreeze);
  }
}

void BaseBattleScene::Update() {
  AutoSpawnEnemy();
  UpdateFood();
}

void BaseBattleScene::ReloadHeroUI() {
  const std::int64_t food = Player::CurrentUser().GetResource(ResourceID::Food);
  const UnitStatConfig& units = DesignTableOf<UnitStatConfig>();
  std::vector<std::pair<int, bool>> entries = UnitEntries();
  // Units and buttons pair up by index, and the shorter list ends the loop.
  for (std::size_t i = 0; i < entries.size() && i < heroUIList.size(); ++i) {
    HeroUI* button = heroUIList[i];
    if (!button) continue;
    auto [unitId, unlocked] = entries[i];
    button->gameObject()->SetActive(unlocked);
    if (unlocked) button->SetData(unitId, food >= units.GetCostFood(unitId));
  }
}

void BaseBattleScene::CheckCurrentGameState() {
  switch (GameServices::Instance().gameState()) {
    case GameState::EndGame:
      OnEndGame();
      break;
    case GameState::Lobby:
      OnLobby();
      break;
    default:
      break;
  }
}

void BaseBattleScene::OnEndGame() {
  // The tween is kept so that ShowBottomPanel can stop it; a fade still running would pull the
  // restored alpha back to 0.
  if (bottomCanvasGroup) _bottomFade = engine::TweenAlpha(bottomCanvasGroup, 0, BottomFadeSeconds);
  _cooldown = 0;
  CancelSkills();
}

void BaseBattleScene::ShowBottomPanel() {
  _bottomFade.Kill();
  if (bottomCanvasGroup) bottomCanvasGroup->alpha = 1;
}

void BaseBattleScene::UpdateFreeze(const Hashtable& data) {
  // A new freeze replaces the time left instead of adding to it, and data without the key ends the
  // freeze.
  _freezeDuration = data.Get<float>(HashTableData::FreezeData, 0);
}

void BaseBattleScene::ResetSchedule(const std::vector<SpawnElement>* elements) {
  _aiTimeSpawn = 0;
  _aiSpawn = elements ? *elements : std::vector<SpawnElement>{};
}

void BaseBattleScene::AutoSpawnEnemy() {
  const bool scheduleOn = GameServices::Instance().gameState() == ScheduleState();
  if (!scheduleOn && !CountsFreezeOutsideSchedule()) return;
  const float dt = engine::Time::deltaTime();
  // The spawn clock stands still during a freeze, so the rest of the schedule moves back: an entry
  // at 10 seconds fires at about 13 after a 3 second freeze.
  if (!scheduleOn || _freezeDuration > 0) {
    _freezeDuration -= dt;
    return;
  }
  _aiTimeSpawn += dt;
  // The clock has already moved on, so entries held here become due together once spawning is
  // allowed.
  if (!CanSpawnScheduled()) return;
  // Due entries leave the queue before they fire, so each fires exactly once whatever a spawn sets off.
  std::vector<SpawnElement> due;
  std::erase_if(_aiSpawn, [&](const SpawnElement& element) {
    if (element.time > _aiTimeSpawn) return false;
    due.push_back(element);
    return true;
  });
  for (const SpawnElement& element : due) SpawnScheduled(element);
}

void BaseBattleScene::SetFoodSpeed(float foodSpeed) {
  const float perSecond = foodSpeed * StatHelper::GetMultiplierStat(FoodBonusStat());
  _timeFood = 1 / perSecond;
  // With a speed of 1 and a multiplier of 1.6, the multiplied speed of 1.6 passes the 1.5 limit
  // and shows the strip; judged on the plain speed, the fill image stays.
  const bool fast = (ScrollerCountsFoodBonus() ? perSecond : foodSpeed) >= FastFoodPerSecond;
  if (backgroundScroller) backgroundScroller->gameObject()->SetActive(fast);
  if (animImage) animImage->gameObject()->SetActive(!fast);
}

void BaseBattleScene::ResetFreezeAndFood() {
  _freezeDuration = 0;
  _cooldown = 0;
}

void BaseBattleScene::UpdateFood() {
  if (!ProducesFood()) return;
  _cooldown += engine::Time::deltaTime();
  if (_cooldown >= _timeFood) {
    Player::CurrentUser().AddResource(ResourceID::Food, 1, true);
    QuestHelper::UpdateQuest(QuestType::ProduceFood, 1);
    // Reloaded after the food is added, so a unit whose cost is now met becomes ready at once.
    ReloadHeroUI();
    _cooldown = 0;
  }
  if (animImage) animImage->SetFillAmount(_cooldown / _timeFood);
}

engine::Task<void> BaseBattleScene::InitSkills() {
  // The models must be complete before the strategies and buttons are set up, hence the wait.
  co_await _skills.InitSkillModel(DestroyToken());
  _skills.InitSkillStrategy();
  _skills.InitSkillButton(_skillButtons);
}
