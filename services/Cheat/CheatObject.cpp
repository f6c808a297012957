/*
 * Ties the debug panel's visibility to a notification. Build creates a holder with the panel
 * beneath it, Awake subscribes, and each post then inverts the panel's active state until
 * OnDestroy unsubscribes.
 */
#include "services/Cheat/CheatObject.h"

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Settings/BuildSettings.h"
#include "services/Cheat/CheatControl.h"

CheatObject* CheatObject::Build(engine::Transform& canvas) {
  auto* holder = engine::GameObject::Create("CheatObject", &canvas);
  auto* cheat = holder->AddComponent<CheatObject>();
  cheat->_cheatObject = CheatControl::Build(*holder->transform()).gameObject();
  return cheat;
}

bool CheatObject::PanelEnabled() {
  try {
    // Only the exact text "true" allows the panel; "True" or "1" does not.
    return BuildSettings::Read(EnabledSetting) == "true";
  } catch (const BuildSettings::Error&) {
    return false;  // an unusable settings file never opens the panel
  }
}

void CheatObject::Awake() {
  NotificationCenter::Instance().Add(NT::EnableCheatObject, this, &CheatObject::OnChangeByGiftCode);
  _register = true;
  SetActiveObject(false);
}

void CheatObject::OnDestroy() {
  // Without an earlier Awake there is no subscription to take back.
  if (!_register) return;
  NotificationCenter::Instance().Remove(NT::EnableCheatObject, this, &CheatObject::OnChangeByGiftCode);
  _register = false;
}

void CheatObject::SetActiveObject(bool active) {
  if (_cheatObject) _cheatObject->SetActive(active);
}

// With no panel the handle test gives false, and SetActiveObject then does nothing.
void CheatObject::OnChangeByGiftCode() { SetActiveObject(!(_cheatObject && _cheatObject->activeSelf())); }
