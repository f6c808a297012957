#pragma once
#include "core/Utilities/Notification/Hashtable.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Text.h"
#include "widgets/UI/TabController/UITabBtn.h"
#include "widgets/UI/TabController/UITabController.h"
#include "widgets/UI/Widgets/UIResource.h"

// The monster event's home screen, pushed over the main one from the event hub: a bar with the event upgrade page
// (0), the event battle page (1), the gacha page (2) and the store page (3), the title, the event age background and
// the two event bases of the battle page.
class MonsterHomeScene : public engine::Controller {
 public:
  static constexpr int UpgradeTabIndex = 0;
  static constexpr int BattleTabIndex = 1;
  static constexpr int GachaTabIndex = 2;
  static constexpr int StoreTabIndex = 3;
  static constexpr float CameraSizePerAspect = 5.4f;

  // The screen's widget tree; see MonsterHomeSceneBuild.cpp for the names.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<UITabController> tabController;
  engine::Handle<engine::Transform> entityContainer;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<UITabBtn> battleTab;
  engine::Handle<UIResource> monsterCoinCounter;
  engine::Handle<UIResource> gemCounter;

  int CurrentTabIndex() const { return _currentTabIndex; }

  void ReloadUI();
  void ReloadTitleUI(const Hashtable& table);
  void SetBackgroundImage();
  void OnTabChanged(IUITabContentDelegate* page);
  // Run by the screen's controls: the back button opens the hub; locked and unavailable pages say so.
  void OnClickBackHomeScene();
  void PushAvailableStatus();
  void PushLockNotification();

 protected:
  void OnCreated() override;
  void OnShow() override;
  void OnHide() override;
  bool WantsUpdate() const override { return false; }

 private:
  void SetListeners(bool add);
  void SetCounterTargets(bool registered);

  int _currentTabIndex = BattleTabIndex;
};
