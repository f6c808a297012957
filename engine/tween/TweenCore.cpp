/*
 * Runs the clock and life cycle shared by tweens and sequences, from the delay through Begin and
 * repeated Apply to a single Finish. Callbacks may kill or complete the tween midway, so Goto
 * checks the state again after them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine::detail {

TweenCore::TweenCore() : bornFrame(Time::frameCount()) {}

void TweenCore::Advance(double dt) {
  if (IsPlaying()) Goto(elapsed + dt);
}

void TweenCore::Goto(double time) {
  if (!IsActive()) return;
  // The flag tells a tween that never had an owner from one whose owner is gone.
  if (linked && !link) {
    Kill();
    return;
  }
  // Time never runs backwards, so an earlier time leaves the clock where it is.
  elapsed = std::max(elapsed, time);
  if (elapsed < delay) return;
  state = State::Running;
  if (!begun) {
    begun = true;
    Begin();
    if (!IsActive()) return;
  }
  double local = elapsed - delay;
  double duration = Duration();
  bool atEnd = local >= duration - kEndTolerance;
  Apply(std::min(local, duration), atEnd);
  if (!IsActive()) return;  // a callback inside killed or completed it
  if (auto fn = onUpdate) fn();
  if (atEnd && IsActive()) Finish(true);
}

void TweenCore::Kill() {
  if (IsActive()) Finish(false);
}

void TweenCore::Finish(bool completed) {
  // Set before the callbacks run, so a Kill or Complete from inside them does nothing.
  state = completed ? State::Completed : State::Killed;
  if (completed)
    if (auto fn = onComplete) fn();
  auto listeners = std::move(endListeners);
  for (auto& fn : listeners) fn(completed);
}

void TweenCore::OnEnd(std::function<void(bool completed)> fn) {
  if (IsActive())
    endListeners.push_back(std::move(fn));
  else
    fn(state == State::Completed);
}

void PropertyTween::Apply(double local, bool atEnd) {
  float t = atEnd || duration <= 0 ? 1.0f : static_cast<float>(local / duration);
  if (apply) apply(Evaluate(ease, t));
}

}  // namespace engine::detail
