/*
 * Opens the screen's popups through one shared helper, which checks the handle before it forwards
 * both callbacks.
 */
#include "core/Scenes/PopupManager.h"

#include <string>

#include "engine/core/Debug.h"

namespace {

// The name serves only the error text.
void Show(const engine::Handle<ShowablePopup>& popup, const char* name, std::function<void()> onActive,
          std::function<void()> onClose) {
  // With no popup behind the handle, the error is logged and neither callback runs, so a caller
  // cannot count on onClose to continue its flow.
  if (!popup) {
    engine::Debug::LogError(std::string("PopupManager: ") + name + " is not set on the screen");
    return;
  }
  popup->ShowPopup(std::move(onActive), std::move(onClose));
}

}  // namespace

void PopupManager::ShowRuneTotalBoostPopup(std::function<void()> onActive, std::function<void()> onClose) {
  Show(runeTotalBoostPopup, "runeTotalBoostPopup", std::move(onActive), std::move(onClose));
}

void PopupManager::ShowRuneGachaRatePopup(std::function<void()> onActive, std::function<void()> onClose) {
  Show(runeGachaRatePopup, "runeGachaRatePopup", std::move(onActive), std::move(onClose));
}

void PopupManager::ShowComingSoonPopup(std::function<void()> onActive, std::function<void()> onClose) {
  Show(comingSoonPopup, "comingSoonPopup", std::move(onActive), std::move(onClose));
}
