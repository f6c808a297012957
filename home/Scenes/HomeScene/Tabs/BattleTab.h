#pragma once
#include "engine/core/Component.h"
#include "home/UI/TabController/IUITabContentDelegate.h"

// Page 2 of the home screen: the page a campaign battle starts from.
class BattleTab : public engine::Component, public IUITabContentDelegate {
 public:
  // Announces the page's title to the home screen.
  void ReloadUI();

 protected:
  bool WantsUpdate() const override { return false; }
};
