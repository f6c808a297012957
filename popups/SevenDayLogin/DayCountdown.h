#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Cancellation.h"
#include "engine/tasks/Task.h"

// The seven-day login's countdown to midnight: shows the seconds left, then counts them down once a second of game
// time (the game's speed applies); after showing 0 it runs `end`. Stop ends a running count at once, so a reload
// can start it anew.
class DayCountdown {
 public:
  using Show = std::function<void(std::int64_t secondsLeft)>;
  using End = std::function<void()>;

  DayCountdown(Show show, End end) : show(std::move(show)), end(std::move(end)) {}

  void Start(std::int64_t seconds, engine::CancellationToken ownerDestroyed);
  void Stop();
  bool IsCounting() const { return counting; }

 private:
  engine::Task<void> Run(std::int64_t seconds, engine::CancellationToken token);

  Show show;
  End end;
  engine::CancellationSource running;
  bool counting = false;
};
