#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "popups/Equipment/EqmInfoPanel.h"
#include "rules/Equipment/EquipmentEngageData.h"

// One owned item for one hero slot: its card and texts, the free level-up once it holds enough fragments, and
// putting it into the slot or taking it out. Opened with an EquipmentEngageData; without data it shows the previous
// item again. Each change posts "UpdateHeroUI".
class EquipEngagementPopup : public engine::Controller {
 public:
  // The item panel (see EqmInfoPanel), UpgradeEqm, EquipEqm, RemoveEqm, and the close controls.
  static engine::Controller* Build(engine::GameObject& root);

  EqmInfoPanel activeEqm;
  engine::Handle<engine::Button> upgradeEqm;
  engine::Handle<engine::Button> equipEqm;
  engine::Handle<engine::Button> removeEqm;

  void ReloadUI();
  void ReloadEqmViewUI();
  void ReloadButtonUI();
  // Each handler tests again what its button showed: the threshold for a level-up, the item free for an equip, the
  // item worn for a removal.
  void OnClickUpgradeEquipment();
  void OnClickEquipEquipment();
  void OnClickRemoveEquipment();
  const EquipmentEngageData& EngageData() const { return _equipmentEngageData; }

 protected:
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  bool WantsUpdate() const override { return false; }

 private:
  // After an equip or a removal: the popup redrawn, the change announced, the popup closed.
  void AfterChange(bool close);

  EquipmentEngageData _equipmentEngageData;
};
