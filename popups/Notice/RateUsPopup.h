#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Asks the player to rate the game in the store. Agreeing marks the record as rated whatever the store flow does
// next, so the prompt never comes back.
class RateUsPopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Text> popupTitle;
  engine::Handle<engine::Text> rateUsText;
  engine::Handle<engine::Text> noThankText;
  engine::Handle<engine::Button> noThankButton;
  engine::Handle<engine::Button> rateUsButton;

  void LoadPopup();
  void NoThankOnClick();
  void RateUsOnClick();

 protected:
  void OnCreated() override;
  bool WantsUpdate() const override { return false; }
};
