/*
 * Counts seconds down in a coroutine, reporting each value through show and the finish through
 * end; Start cancels the earlier run before it begins another.
 */
#include "popups/SevenDayLogin/DayCountdown.h"

#include "engine/tasks/Awaitables.h"

void DayCountdown::Start(std::int64_t seconds, engine::CancellationToken ownerDestroyed) {
  Stop();
  running = engine::CancellationSource::CreateLinked(ownerDestroyed, {});
  Run(seconds, running.Token()).Forget();
}

void DayCountdown::Stop() {
  running.Cancel();
  counting = false;
}

engine::Task<void> DayCountdown::Run(std::int64_t seconds, engine::CancellationToken token) {
  counting = true;
  for (;;) {
    if (show) show(seconds);
    // Tested after show, so zero is displayed too: a start at 2 shows 2, 1, 0.
    if (seconds <= 0) break;
    co_await engine::Delay(1000, engine::DelayType::Scaled, token);
    seconds -= 1;
  }
  counting = false;
  if (end) end();
}
