#pragma once
#include <functional>

#include "engine/core/Component.h"

// The scale-in and scale-out of an in-screen popup: 0.2 s with the default ease, on game time.
class UIAnimationPopup : public engine::Component {
 public:
  // From the current scale to (1, 1, 1); onActive, when given, runs at the end.
  void OnShowPopup(std::function<void()> onActive);
  // To zero; callback, when given, runs at the end.
  void OnHidePopup(std::function<void()> callback);

 protected:
  bool WantsUpdate() const override { return false; }
};
