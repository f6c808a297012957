#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Covers a control until the player has reached a timeline, naming that timeline; a tap on it says the feature is
// not unlocked yet. Checked when shown.
class LockFeatureTimeline : public engine::Component {
 public:
  int timelineCondition = 0;
  engine::Handle<engine::Text> timelineText;
  engine::Handle<engine::Button> toastButton;  // optional

  void PushLockNotify();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }
};
