/*
 * Times a press frame by frame and reports it as one click on release or as repeated hold events.
 * Both timers start at zero on the press, and the release clicks only if the hold never reached
 * its threshold.
 */
#include "widgets/UI/Widgets/HoldClickableButton.h"

#include "engine/core/Time.h"

void HoldClickableButton::OnPointerDown(const engine::PointerEventData&) {
  _isHoldingButton = true;
  _holdTimeElapsed = 0;
  _elapsedTime = 0;
}

void HoldClickableButton::OnPointerUp(const engine::PointerEventData&) {
  if (!_isHoldingButton) return;
  _isHoldingButton = false;
  if (_holdTimeElapsed < HOLD_DURATION) OnClicked.Invoke();
}

void HoldClickableButton::Update() {
  if (!_isHoldingButton) return;
  _holdTimeElapsed += engine::Time::deltaTime();
  _elapsedTime += engine::Time::deltaTime();
  // The first repeat comes in the first frame at or past 0.5 s, since the interval has long passed
  // by then. With frames of 0.02 s the next ones follow every third frame, at 0.06 s.
  if (_elapsedTime >= REPEAT_INTERVAL && _holdTimeElapsed >= HOLD_DURATION) {
    OnHoldClicked.Invoke();
    _elapsedTime = 0;
  }
}

// A hidden button never gets its release: the hold ends here, without a click.
void HoldClickableButton::OnDisable() { _isHoldingButton = false; }
