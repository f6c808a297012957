#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Tells the player that the battle needs a connection; its one button closes it as the back key does.
class InternetRequiredPopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Text> messageText;
  engine::Handle<engine::Button> gotItButton;

  void OnClickGotIt();

 protected:
  void OnCreated() override;
  bool WantsUpdate() const override { return false; }
};
