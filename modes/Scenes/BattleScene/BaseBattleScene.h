#pragma once
#include <utility>
#include <vector>

#include "battle/Skill/BattleSkillSetup.h"
#include "core/Data/GameEnums.h"
#include "core/Utilities/Notification/Hashtable.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rules/GameData/SpawnConfigs.h"

class BackgroundScroller;
class HeroUI;
class SkillButton;

// What every battle screen shares: the set-up when shown, the enemy schedule and the food production every
// frame, the unit and skill buttons, the reaction to the end of the fight and the return home. Each kind of battle
// overrides only what differs: its background, its units, its set-up, its end, where it spawns and in which state
// its steps run. The screen is cached, so its fields carry over from one battle to the next.
class BaseBattleScene : public engine::Controller {
 public:
  // Scene data, set by the screen's layout.
  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::RectTransform* coinPanelRect = nullptr;
  engine::RectTransform* foodPanelRect = nullptr;
  engine::RectTransform* parentPanel = nullptr;
  engine::Transform* heroUIParent = nullptr;
  std::vector<HeroUI*> heroUIList;
  engine::Image* animImage = nullptr;
  BackgroundScroller* backgroundScroller = nullptr;
  engine::CanvasGroup* bottomCanvasGroup = nullptr;
  engine::Transform* entityContainer = nullptr;
  engine::Button* pauseButton = nullptr;
  engine::Text* battleTitle = nullptr;
  engine::Transform* _skillParent = nullptr;
  std::vector<SkillButton*> _skillButtons;
  // The battle hero's button object (its HeroSpawnButton); it hides itself when the player has no battle hero.
  engine::GameObject* heroSpawnButton = nullptr;

  // Unit buttons: each unlocked unit of the screen's list gets its button, ready when the food covers its cost.
  void ReloadHeroUI();

  float timeFood() const { return _timeFood; }
  float aiTimeSpawn() const { return _aiTimeSpawn; }
  const std::vector<SpawnElement>& aiSpawn() const { return _aiSpawn; }
  const BattleSkillSetup& skills() const { return _skills; }

 protected:
  static constexpr float FastFoodPerSecond = 1.5f;

  void OnCreated() override;
  void OnShow() override;
  void OnHide() override;
  void Update() override;

  // The differences of each kind of battle.
  virtual engine::Task<void> LoadBackground(engine::CancellationToken cancellationToken) = 0;
  virtual void UpdatePauseButton() {}
  // The screen's units in button order, each with its unlocked flag.
  virtual std::vector<std::pair<int, bool>> UnitEntries() const = 0;
  virtual engine::Task<void> InitBattle() = 0;
  virtual void OnEndGame();
  virtual void OnLobby() = 0;
  // The state the schedule runs in; Lobby for a screen without one.
  virtual GameState ScheduleState() const = 0;
  // Whether the entries now due may fire this frame; those held stay queued.
  virtual bool CanSpawnScheduled() const { return true; }
  virtual void SpawnScheduled(const SpawnElement& element) = 0;
  // Whether food accrues this frame.
  virtual bool ProducesFood() const { return true; }
  // Whether a freeze keeps counting down while the schedule's state is not on.
  virtual bool CountsFreezeOutsideSchedule() const { return false; }
  // The bonus that multiplies the food speed, and whether the fast-food strip is chosen on the multiplied speed.
  virtual StatType FoodBonusStat() const { return StatType::BonusFoodProduction; }
  virtual bool ScrollerCountsFoodBonus() const { return true; }
  // Listeners held while shown; an override adds its own and calls this one.
  virtual void SetListeners(bool add);

  // The bottom panel back at full alpha, its fade of the last battle's end stopped.
  void ShowBottomPanel();
  // A new schedule from the entries of the table (copied; the table's entries are never changed).
  void ResetSchedule(const std::vector<SpawnElement>* elements);
  // Time per food unit from a food speed, and the strip or the fill image to show it.
  void SetFoodSpeed(float foodSpeed);
  // A battle that ended under a freeze or part-way to a food unit must not carry either into the next one.
  void ResetFreezeAndFood();
  // Skill models, strategies and buttons of this battle.
  engine::Task<void> InitSkills();
  void CancelSkills() { _skills.CancelAllSkill(); }
  engine::CancellationToken DestroyToken() const { return GetCancellationTokenOnDestroy(); }

  float _freezeDuration = 0;
  float _cooldown = 0;

 private:
  void CheckCurrentGameState();
  void UpdateFreeze(const Hashtable& data);
  void AutoSpawnEnemy();
  void UpdateFood();

  float _aiTimeSpawn = 0;
  std::vector<SpawnElement> _aiSpawn;
  float _timeFood = 1;
  BattleSkillSetup _skills;
  engine::Tween _bottomFade;
};
