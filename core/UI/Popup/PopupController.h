#pragma once
#include <functional>

#include "core/UI/Popup/UIAnimationPopup.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

// Base of the popups placed, inactive, inside a screen's own objects. Open while its object is active.
class PopupController : public engine::Component {
 public:
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::Button> closeButtonMini;
  engine::Handle<UIAnimationPopup> animationPopup;
  std::function<void()> onActive;
  std::function<void()> onClose;

  // Nothing when already open; otherwise activates, plays the opening animation (or runs onActive at once) and
  // moves the popup above its siblings.
  virtual void LoadPopup();
  // Click sound; the closing animation, then deactivation and onClose (both at once without an animation).
  virtual void ClosePopup();

 protected:
  // The close buttons are bound when the popup is created: set them before its object first becomes active.
  void Awake() override;
  bool WantsUpdate() const override { return false; }
};
