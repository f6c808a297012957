#pragma once
#include <vector>

#include "core/Data/ResourceData.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Offers to skip the rest of the current timeline for the rewards of its remaining ages.
class SkipTimelinePopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Button> skipButton;
  engine::Handle<engine::Text> rewardText;

  void ReloadUI();
  void SkipTimeline();
  void ClosePopup();
  // The reward of the timeline the popup was shown for, in display and grant order.
  const std::vector<ResourceData>& RewardData() const { return _rewardData; }

 protected:
  void OnCreated() override;
  void OnShow() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::vector<ResourceData> _rewardData;
  bool _isSkipped = false;  // a second tap while the popup closes must not travel and pay again
};
