#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The short animation of arriving in the next timeline: the title fades in, the ship drops in, hops and spins away,
// then the popup closes itself.
class TravelTimelinePopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Text> travelText;
  engine::Handle<engine::Image> spaceShipIcon;

  void ResetAnimation();
  void ReloadUI();
  void DoAnimation();
  // Stops the animation and closes this popup, however it is closed.
  void ClosePopup();
  bool IsAnimating() const { return _sequence.IsActive(); }

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnKeyBack() override { ClosePopup(); }
  bool WantsUpdate() const override { return false; }

 private:
  engine::Sequence _sequence;
};
