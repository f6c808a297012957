#pragma once
#include <functional>

#include "core/UI/Popup/PopupController.h"
#include "core/Utilities/Singleton/MonoSingleton.h"
#include "engine/core/Handle.h"

// A popup placed inside a screen that opens with a callback for when it is up and one for when it has closed.
class ShowablePopup : public PopupController {
 public:
  virtual void ShowPopup(std::function<void()> onActive, std::function<void()> onClose) = 0;
};

// Holds the three popups placed inside the current screen rather than opened by name, and forwards to them. The
// screen's template sets them.
class PopupManager : public MonoSingleton<PopupManager> {
 public:
  engine::Handle<ShowablePopup> runeTotalBoostPopup;
  engine::Handle<ShowablePopup> runeGachaRatePopup;
  engine::Handle<ShowablePopup> comingSoonPopup;

  void ShowRuneTotalBoostPopup(std::function<void()> onActive, std::function<void()> onClose);
  void ShowRuneGachaRatePopup(std::function<void()> onActive, std::function<void()> onClose);
  void ShowComingSoonPopup(std::function<void()> onActive, std::function<void()> onClose);

 protected:
  bool WantsUpdate() const override { return false; }
};
