/*
 * Tracks a group's toggles in joining order and switches surplus ones off through their own
 * setters, which call back into the group. The selection is checked on enable, at start and when a
 * toggle that is on joins.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (std::find(members.begin(), members.end(), t) == members.end()) members.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(members, t); }

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(members.begin(), members.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::TogglesOn() const {
  std::vector<Toggle*> out;
  std::copy_if(members.begin(), members.end(), std::back_inserter(out), [](Toggle* t) { return t->isOn(); });
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = TogglesOn();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SwitchOffAllBut(Toggle* keep, bool sendCallback) {
  // Walks a copy, because a listener run by SetIsOn may disable a toggle and so change members.
  for (Toggle* t : std::vector<Toggle*>(members)) {
    if (t == keep) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool oldAllow = allowSwitchOff;
  // Lifted for the sweep; otherwise the last toggle switched off would find no other on and turn
  // itself back on.
  allowSwitchOff = true;
  SwitchOffAllBut(nullptr, sendCallback);
  allowSwitchOff = oldAllow;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) { SwitchOffAllBut(toggle, sendCallback); }

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !members.empty()) {
    members.front()->SetIsOn(true);
    NotifyToggleOn(members.front());
  }
  // Read afresh after the step above. With A, B and C on, B and C go off.
  auto on = TogglesOn();
  for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::OnEnable() { EnsureValidState(); }
void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine
