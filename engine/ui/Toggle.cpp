/*
 * Stores a toggle's new state, lets an active group settle the other members, and notifies last.
 * Membership follows enabling: the toggle registers on enable and leaves on disable, on
 * destruction or when its group changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Toggle::Set(bool value, bool sendCallback) {
  if (on == value) return;
  // Stored before the group is asked; otherwise AnyTogglesOn would still count a toggle that is
  // being switched off.
  on = value;
  ToggleGroup* g = group();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // The last toggle on in a group that forbids switching off stays on.
    if (on || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      on = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  if (sendCallback) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (ToggleGroup* old = group()) old->UnregisterToggle(this);
  groupRef = newGroup;
  JoinGroup();
}

void Toggle::JoinGroup() {
  ToggleGroup* g = group();
  if (!g || !isActiveAndEnabled()) return;
  g->RegisterToggle(this);
  if (on) g->EnsureValidState();
}

bool Toggle::Click() {
  if (!BeginTap()) return false;
  EventSystem::RunTapHandler([this] { SetIsOn(!on); });
  return true;
}

void Toggle::OnEnable() { JoinGroup(); }

void Toggle::OnDisable() {
  if (ToggleGroup* g = group()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() { OnDisable(); }

}  // namespace engine
