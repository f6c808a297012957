#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "home/UI/TabController/IUITabContentDelegate.h"
#include "home/UI/TabController/UITabController.h"

// Page 1 of the home screen: a bar of its own with the evolution page (0) and the enhance page (1).
class UpgradeTab : public engine::Component, public IUITabContentDelegate {
 public:
  static constexpr int EvolutionTabIndex = 0;
  static constexpr int EnhanceTabIndex = 1;

  // The page, its bar and both pages under parent, inactive until the home bar shows it.
  static UpgradeTab* Create(engine::Transform* parent);

  engine::Handle<UITabController> tabController;

  // Posts the enhance and evolution red dots, then opens the enhance page.
  void ReloadUI();
  int CurrentTabIndex() const { return _currentTabIndex; }

 protected:
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  void OnTabChanged(IUITabContentDelegate* page);

  int _currentTabIndex = EnhanceTabIndex;
  bool hooked = false;
};
