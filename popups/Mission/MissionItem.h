#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/Mission/MissionItemData.h"

// A board row of a mission not started yet: its name, difficulty, reward and duration, and the button that opens
// the hero selection.
class MissionItem : public engine::Component {
 public:
  // The row `name` under parent: MissionName, DifficultText, RewardText, TimeText and OpenButton.
  static MissionItem* Build(engine::Transform* parent, const std::string& name);

  engine::Handle<engine::Text> missionName;
  engine::Handle<engine::Text> difficultText;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::Text> timeText;
  engine::Handle<engine::Button> openButton;

  void Init(int slotIndex, const MissionInfo& missionInfo, int nameId);
  const MissionItemData& Data() const { return data; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void SetTimeText();
  void OnOpenButton();

  MissionItemData data;
};
