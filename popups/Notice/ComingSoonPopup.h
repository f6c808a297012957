#pragma once
#include <functional>

#include "core/Scenes/PopupManager.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// Tells the player that what comes after the last timeline is not out yet. Placed inside the home screen and
// reached through its popup manager; opening it while it is up only replaces its callbacks.
class ComingSoonPopup : public ShowablePopup {
 public:
  // The popup, inactive, under parent: titleText, CloseButton.
  static ComingSoonPopup* Build(engine::Transform* parent);

  engine::Handle<engine::Text> titleText;

  void ShowPopup(std::function<void()> onActive, std::function<void()> onClose) override;
};
