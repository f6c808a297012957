#pragma once
#include "engine/core/Component.h"
#include "home/UI/TabController/IUITabContentDelegate.h"

// Page 0 of the home screen: the dungeon cards.
class DungeonTab : public engine::Component, public IUITabContentDelegate {
 public:
  void ReloadUI() {}

 protected:
  bool WantsUpdate() const override { return false; }
};
