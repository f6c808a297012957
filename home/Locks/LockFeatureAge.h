#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

// Covers a control on the first timeline until the player's and the enemy's ages add up to the condition. Checked
// when shown; once it has hidden itself it is never shown again by itself, so it never locks again.
class LockFeatureAge : public engine::Component {
 public:
  int conditionCount = 0;
  engine::Handle<engine::Toggle> toggle;

 protected:
  void OnEnable() override;
  bool WantsUpdate() const override { return false; }
};
