#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

// The gift-code entry: the typed code is claimed for the player's account; the answer comes as a toast.
class GiftCodePopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::InputField> codeInputField;
  engine::Handle<engine::Button> confirmButton;

  void OnCLickConfirm();

 protected:
  // Builds the gift-code client in the background, for as long as the popup lives.
  void OnCreated() override;
  bool WantsUpdate() const override { return false; }
};
