#include "engine/tasks/TaskScheduler.h"

namespace engine {

TaskScheduler::TaskScheduler() : engine(&Engine::Current()) {
  hook = engine->AddHook(Engine::Stage::Tasks, [this] { RunDue(); });
}

TaskScheduler::~TaskScheduler() {
  engine->RemoveHook(hook);
  // Destroying a frame may release others' last references but never resumes anything: waits and awaited
  // tasks forget a destroyed waiter.
  while (!frames.empty()) {
    void* address = *frames.begin();
    frames.erase(frames.begin());
    std::coroutine_handle<>::from_address(address).destroy();
  }
}

void TaskScheduler::RunDue() {
  const int frame = engine->time().frameCount;
  const std::size_t count = waits.size();  // waits begun while this runs are checked from the next frame on
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Wait> wait = waits[i];
    if (!wait->waiting) continue;
    if (!wait->cancelled) {
      if (frame < wait->firstFrame) continue;
      if (wait->ready) try {
          if (!wait->ready()) continue;
        } catch (...) {
          wait->error = std::current_exception();
        }
    }
    std::exchange(wait->waiting, {}).resume();
  }
  std::erase_if(waits, [](const std::shared_ptr<Wait>& w) { return !w->waiting; });
}

namespace detail {

TaskScheduler* TrackFrame(std::coroutine_handle<> frame) {
  if (!Engine::HasCurrent()) return nullptr;
  TaskScheduler& scheduler = TaskScheduler::Current();
  scheduler.frames.insert(frame.address());
  return &scheduler;
}

void UntrackFrame(TaskScheduler* scheduler, std::coroutine_handle<> frame) { scheduler->frames.erase(frame.address()); }

}  // namespace detail
}  // namespace engine
