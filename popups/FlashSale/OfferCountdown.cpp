/*
 * Counts an offer's seconds down in a single loop, reporting each step and the end through the two
 * callbacks.
 */
#include "popups/FlashSale/OfferCountdown.h"

#include "engine/tasks/Awaitables.h"

void OfferCountdown::UpdateCountDownUI(std::int64_t step, engine::CancellationToken ownerDestroyed) {
  // Stored before the running check, so a waiting loop picks it up: 50 set during a wait shows 49
  // next.
  _stepCountDown = step;
  if (_isCounting) return;
  running = engine::CancellationSource::CreateLinked(ownerDestroyed, {});
  Run(running.Token()).Forget();
}

void OfferCountdown::Stop() {
  running.Cancel();
  _isCounting = false;
}

engine::Task<void> OfferCountdown::Run(engine::CancellationToken ownerDestroyed) {
  _isCounting = true;
  while (_stepCountDown > 0) {
    _stepCountDown -= 1;
    if (show) show(_stepCountDown);
    co_await engine::Delay(1000, engine::DelayType::Real, ownerDestroyed);
  }
  _isCounting = false;
  if (end) end();
}
