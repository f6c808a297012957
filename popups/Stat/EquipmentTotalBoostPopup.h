#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "home/Equipment/EquipmentBoostTab.h"
#include "widgets/UI/TabController/UITabController.h"

// The bonuses that equipment gives, on two pages: the battle hero's (its worn items) and every unit's (all owned
// items). It always opens on the second page.
class EquipmentTotalBoostPopup : public engine::Controller {
 public:
  static constexpr int OpeningTab = 1;

  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<UITabController> tabController;

  void ReloadUI();
  void OnTabChanged(IUITabContentDelegate* sender);

 protected:
  void OnCreated() override;
  void OnShow() override;
  bool WantsUpdate() const override { return false; }
};
