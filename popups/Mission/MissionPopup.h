#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "popups/Mission/MissionItem.h"
#include "popups/Mission/MissionItemActive.h"

// The hero missions' board: one row per slot, a mission not started or one started or finished. It redraws on
// "UpdateMissionPopup" for as long as it exists, shown or not, so a mission ending while it is closed is stored.
class MissionPopup : public engine::Controller {
 public:
  static constexpr int Slots = 3;

  // Missions with, per slot i, MissionItem{i} and MissionItemActive{i} (see their headers), and CloseButton.
  static engine::Controller* Build(engine::GameObject& root);

  std::vector<engine::Handle<MissionItem>> missionItems;
  std::vector<engine::Handle<MissionItemActive>> missionItemActive;

  void UpdateMissionItems();

 protected:
  void OnCreated() override;
  void OnShow() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }
};
