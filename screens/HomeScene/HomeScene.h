#pragma once
#include "core/Utilities/Notification/Hashtable.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Text.h"
#include "home/UpgradeTab/UpgradeTab.h"
#include "screens/HomeScene/Tabs/GachaTab.h"
#include "widgets/UI/TabController/UITabController.h"
#include "widgets/UI/Widgets/UIResource.h"

// The home screen: the five-page tab bar (0 dungeon, 1 upgrade, 2 battle, 3 gacha, 4 store), the page title, the
// age background, the entity container of the battle page's bases and the Coin and Gem counters. It keeps the red
// dots of the pages fresh, records which pages were opened and reports page switches to analytics.
class HomeScene : public engine::Controller {
 public:
  static constexpr int DungeonTabIndex = 0;
  static constexpr int UpgradeTabIndex = 1;
  static constexpr int BattleTabIndex = 2;
  static constexpr int GachaTabIndex = 3;
  static constexpr int StoreTabIndex = 4;
  static constexpr float CameraSizePerAspect = 5.4f;

  // The screen's widget tree; see HomeSceneBuild.cpp for the names.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<UITabController> tabController;
  engine::Handle<engine::Transform> entityContainer;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<GachaTab> gachaTabUI;
  engine::Handle<UpgradeTab> upgradeTabUI;
  engine::Handle<UIResource> coinCounter;
  engine::Handle<UIResource> gemCounter;

  int CurrentTabIndex() const { return _currentTabIndex; }

  void ReloadUI();
  void ReloadTitleUI(const Hashtable& table);
  void SetBackgroundImage();
  void ChangeToUpgradeTab();
  void ChangeToShopTab();
  void ChangeToGachaTab();
  void CheckCanSkipTimeline();
  void CheckOnInterstitialShowed();
  // Run by a locked control of the screen.
  void PushLockNotify();
  void OnTabChanged(IUITabContentDelegate* sender);

 protected:
  void OnCreated() override;
  void OnShow() override;
  void OnHide() override;
  bool WantsUpdate() const override { return false; }

 private:
  // Adds or removes the eight hub listeners of the shown screen.
  template <class Apply>
  void ForEachListener(Apply apply);
  void SetCounterTargets(bool registered);
  // When the sender is a Page: its reload, its first opening recorded (None: never) and the switch tracked.
  template <class Page>
  bool ReloadPage(IUITabContentDelegate* sender, BadgeType clickedTab, const char* analyticsName);

  int _currentTabIndex = 0;
};
