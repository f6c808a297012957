#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off switch. Changing isOn notifies onValueChanged with the new state; inside an active group, turning one
// on first switches the others off (they notify before this one does).
class Toggle : public Selectable {
 public:
  UIEvent<bool> onValueChanged;

  bool isOn() const { return on; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return groupRef.Get(); }
  // Leaves the old group and joins the new one (null: none). Joining while on makes the group valid again.
  void SetGroup(ToggleGroup* newGroup);

  // A tap: flips the toggle when active and interactable, and selects it. Returns whether it went through.
  bool Click();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(bool value, bool sendCallback);
  void JoinGroup();
  bool on = false;
  Handle<ToggleGroup> groupRef;
};

}  // namespace engine
