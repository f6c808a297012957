#include "engine/tasks/Awaitables.h"

#include "engine/tasks/TaskScheduler.h"

namespace engine {
namespace {

// Suspends on one scheduler wait, `framesAhead` frames after the current one.
class WaitAwaiter {
 public:
  WaitAwaiter(int framesAhead, std::function<bool()> ready, CancellationToken token)
      : wait(std::make_shared<TaskScheduler::Wait>()), framesAhead(framesAhead), token(std::move(token)) {
    wait->ready = std::move(ready);
  }
  WaitAwaiter(const WaitAwaiter&) = delete;
  WaitAwaiter& operator=(const WaitAwaiter&) = delete;
  ~WaitAwaiter() {
    token.Unregister(registration);
    wait->waiting = {};  // our coroutine is gone (or resumed): the scheduler drops the wait
  }

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) {
    TaskScheduler& scheduler = TaskScheduler::Current();
    wait->waiting = h;
    wait->firstFrame = scheduler.Clock().frameCount + framesAhead;
    // Only marks the wait: the scheduler resumes it, never the Cancel() call stack.
    registration = token.Register([weak = std::weak_ptr(wait)] {
      if (auto w = weak.lock()) w->cancelled = true;
    });
    scheduler.Add(wait);
  }
  void await_resume() {
    token.Unregister(std::exchange(registration, 0));
    if (wait->error) std::rethrow_exception(wait->error);
    token.ThrowIfCancellationRequested();
  }

 private:
  std::shared_ptr<TaskScheduler::Wait> wait;
  int framesAhead;
  CancellationToken token;
  std::uint64_t registration = 0;
};

// Frame deltas are floats; this keeps e.g. 60 frames of 1/60 s from falling short of 1000 ms by rounding.
constexpr double kDelayToleranceMs = 1e-3;

}  // namespace

Task<void> Delay(int ms, DelayType type, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  const TimeState& clock = TaskScheduler::Current().Clock();
  auto reached = [&clock, type, ms, elapsed = 0.0]() mutable {
    elapsed += 1000.0 * (type == DelayType::Scaled ? clock.deltaTime : clock.unscaledDeltaTime);
    return elapsed >= ms - kDelayToleranceMs;
  };
  co_await WaitAwaiter(1, std::move(reached), token);
}

Task<void> DelayFrames(int frames, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (frames <= 0) co_return;
  co_await WaitAwaiter(frames, {}, token);
}

Task<void> NextFrame(CancellationToken token) { return DelayFrames(1, std::move(token)); }

Task<void> Yield(CancellationToken token) {
  token.ThrowIfCancellationRequested();
  co_await WaitAwaiter(0, {}, token);
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (predicate()) co_return;
  co_await WaitAwaiter(0, std::move(predicate), token);
}

}  // namespace engine
