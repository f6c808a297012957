#pragma once
#include <optional>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

// The battle page of the monster event's home screen: the event enemy age to fight with its arrows, the two event
// bases, the settings, the start of an event battle, and the coins of the battle just played turned into monster
// coins.
class MonsterBattleTab : public engine::Component, public IUITabContentDelegate {
 public:
  // The page "MonsterBattleTab" under parent: BlackCanvas (image), BattleButton (with its Label),
  // PreviousEnemyStateBtn, NextEnemyStateBtn, SettingBtn.
  static MonsterBattleTab* Build(engine::Transform* parent);

  engine::Handle<engine::Image> blackCanvas;
  engine::Handle<engine::Button> battleButton;
  engine::Handle<engine::Button> previousEnemyStateBtn;
  engine::Handle<engine::Button> nextEnemyStateBtn;
  engine::Handle<engine::Button> settingBtn;

  void ReloadUI() { ReloadGeneralUI(); }
  void ReloadGeneralUI();
  void ChangeLanguage();
  void PreviousEnemyState();
  void NextEnemyState();
  void SettingOnClick();
  void StartBattle();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  // Places the event bases, stopping a placement still running.
  void InitBase();
  void StopInitBase();

  std::optional<engine::CancellationSource> initBase;
};
