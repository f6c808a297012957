#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

// The forced-update panel the version gate puts over every screen: its store button leads to the store page and
// leaves the panel up, so the game cannot be played on below the required version.
class PopupUpdateVersion : public engine::Component {
 public:
  // Registers the panel as the content template "UpdateVersion" unless one is registered already.
  static void RegisterMissing();

  engine::Handle<engine::Button> _storeButton;
  engine::Handle<engine::Button> _supportButton;

  void GoToStore();
  void Support() {}

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }
};
