#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// Keeps at most one member on. Members are the enabled toggles whose group is this one, in the order they joined.
// Without allowSwitchOff, the last toggle that is on cannot be switched off: it turns itself back on (and reports
// "on" again), so a group that had a selection always keeps one.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  const std::vector<Toggle*>& Toggles() const { return members; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> TogglesOn() const;
  Toggle* GetFirstActiveToggle() const;
  // Switches every member off, with or without their change notifications, whatever allowSwitchOff says.
  void SetAllTogglesOff(bool sendCallback = true);
  // Switches every member but `toggle` off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  // Without allowSwitchOff and with nothing on, turns the first member on; with several on, keeps only the first.
  void EnsureValidState();

 protected:
  // Subclasses that override these call them first.
  void OnEnable() override;
  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  friend class Toggle;
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  void SwitchOffAllBut(Toggle* keep, bool sendCallback);
  std::vector<Toggle*> members;
};

}  // namespace engine
