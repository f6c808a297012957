#pragma once
#include "engine/core/Component.h"
#include "home/UI/TabController/IUITabContentDelegate.h"

// Page 4 of the home screen: the store.
class StoreTab : public engine::Component, public IUITabContentDelegate {
 public:
  void ReloadUI() {}

 protected:
  bool WantsUpdate() const override { return false; }
};
