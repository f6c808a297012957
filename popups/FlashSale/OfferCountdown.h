#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Cancellation.h"
#include "engine/tasks/Task.h"

// The one-second countdown of an offer view (buttons, popups, store slots): one loop per view, stepping every
// 1,000 ms of real time until its owner is destroyed. A call while the loop runs only re-sets the seconds left, so
// reloads (on showing, on "UpdateDevicePause") re-read the time from the stored stamps without a second loop.
// Each step shows the seconds left after it: 100 shows 99 at once and ends 100 s later, a second after showing 0.
class OfferCountdown {
 public:
  using Show = std::function<void(std::int64_t secondsLeft)>;
  using End = std::function<void()>;

  // `show` writes each step; `end` runs once the seconds reach 0 (after the loop stopped, so it may start another).
  OfferCountdown(Show show, End end) : show(std::move(show)), end(std::move(end)) {}

  void UpdateCountDownUI(std::int64_t step, engine::CancellationToken ownerDestroyed);
  // Ends a running loop at once, without `end`; the next UpdateCountDownUI starts a new one.
  void Stop();
  bool IsCounting() const { return _isCounting; }
  std::int64_t StepCountDown() const { return _stepCountDown; }

 private:
  engine::Task<void> Run(engine::CancellationToken ownerDestroyed);

  Show show;
  End end;
  engine::CancellationSource running;
  std::int64_t _stepCountDown = 0;
  bool _isCounting = false;
};
