#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIEvent.h"

// A button that tells a click (released within HOLD_DURATION) from a hold, which repeats every REPEAT_INTERVAL
// once HOLD_DURATION has passed, until the release. A hold ends without a click when the button is hidden.
class HoldClickableButton : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
 public:
  static constexpr float HOLD_DURATION = 0.5f;
  static constexpr float REPEAT_INTERVAL = 0.05f;

  engine::UIEvent<> OnClicked;
  engine::UIEvent<> OnHoldClicked;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  bool IsHolding() const { return _isHoldingButton; }

 protected:
  // The hold loop: one step a frame while held.
  void Update() override;
  void OnDisable() override;

 private:
  bool _isHoldingButton = false;
  float _holdTimeElapsed = 0;
  float _elapsedTime = 0;
};
