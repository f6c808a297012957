#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/Equipment/EquipmentInputData.h"
#include "popups/Equipment/EqmInfoPanel.h"

// One equipment slot of the hero: the item in it with its texts, and every owned item of the slot's type as a row
// that opens the item's popup. Opened with an EquipmentInputData; without data nothing changes. While shown it
// follows "UpdateHeroUI", so it stays current under the item's popup.
class InventoryPopup : public engine::Controller {
 public:
  // NoEqmIcon, the item panel (see EqmInfoPanel), EmptyEqmText, ScrollRect with its Content (the rows), and the
  // close controls.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Image> noEqmIcon;
  EqmInfoPanel activeEqm;  // the item in the slot
  engine::Handle<engine::Text> emptyEqmText;
  engine::Handle<engine::ScrollRect> scrollRect;

  void ReloadUI();
  engine::Task<void> ReloadActiveEqmView();
  // Rows come from the object pool while there are fewer rows than items, and are hidden, never destroyed, when
  // there are more.
  engine::Task<void> ReloadAllEqmView();
  const std::vector<engine::Handle<EqmInfoItemView>>& EqmInfoItemViews() const { return _eqmInfoItemViews; }

 protected:
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  void OnShow() override;
  void OnHide() override;
  bool WantsUpdate() const override { return false; }

 private:
  EquipmentInputData _eqmInputData;
  std::vector<engine::Handle<EqmInfoItemView>> _eqmInfoItemViews;
};
