#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/MonsterEvent/MonsterEventButton.h"
#include "screens/HomeScene/Tabs/QuestView.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

// Page 2 of the home screen: the enemy age to fight with its arrows, the two bases in the home screen's entity
// container, the settings, monster-event and offer buttons, the daily-quest strip, and the after-battle coin
// sequence with the offers it unlocks.
class BattleTab : public engine::Component, public IUITabContentDelegate {
 public:
  // The page's widget tree under `parent`; see BattleTabBuild.cpp for the names.
  static BattleTab* Build(engine::Transform* parent);

  engine::Handle<engine::Image> blackCanvas;
  engine::Handle<engine::Button> battleButton;
  engine::Handle<engine::Button> previousEnemyStateBtn;
  engine::Handle<engine::Button> nextEnemyStateBtn;
  engine::Handle<engine::Button> settingBtn;
  // The event and offer buttons: shown and hidden here, except the premium offers' buttons, which show themselves.
  engine::Handle<MonsterEventButton> monsterEventButton;
  engine::Handle<engine::GameObject> flashSaleOneButton;
  engine::Handle<engine::GameObject> flashSaleTwoButton;
  engine::Handle<engine::GameObject> flashSaleThreeButton;
  engine::Handle<engine::GameObject> flashSaleTimelineButton;
  engine::Handle<engine::GameObject> flashSaleRunePurpleButton;
  engine::Handle<engine::GameObject> flashSaleRuneGoldButton;
  engine::Handle<engine::GameObject> flashSalePremiumHeroButton;
  engine::Handle<engine::GameObject> flashSalePremiumSkillButton;
  engine::Handle<QuestView> questView;

  void ReloadUI();
  void ChangeLanguage();
  void PreviousEnemyState();
  void NextEnemyState();
  void SettingOnClick();
  void StartBattle();
  void UpdateMonsterEventUI();
  void UpdateFlashSalesEvent();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void ReloadGeneralUI();
  // Places the bases of the current ages, stopping a placement still running.
  void InitBase();
  void StopInitBase();
  void CheckCanTriggerFlashSaleTimeline();
  void ProcessFlashSaleIAP();
  void UpdateTimelineButton();

  std::optional<engine::CancellationSource> initBase;
};
