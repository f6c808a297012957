#pragma once
#include "engine/core/Component.h"
#include "home/UI/TabController/IUITabContentDelegate.h"

// Page 1 of the home screen: upgrades and evolution.
class UpgradeTab : public engine::Component, public IUITabContentDelegate {
 public:
  void ReloadUI() {}

 protected:
  bool WantsUpdate() const override { return false; }
};
