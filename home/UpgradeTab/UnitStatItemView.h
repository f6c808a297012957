#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A unit's row in the stat comparison: the timeline and the unit's icon; the stat values are the popup's.
class UnitStatItemView : public engine::Component {
 public:
  engine::Handle<engine::Text> timelineText;  // may be unassigned
  engine::Handle<engine::Image> unitIcon;
  engine::Handle<engine::Text> damageValue;
  engine::Handle<engine::Text> healthValue;

  engine::Task<void> SetData(int unitId);

 protected:
  bool WantsUpdate() const override { return false; }
};
