#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tasks/Task.h"

namespace engine {

// Per-engine service behind the awaitables: resumes waiting coroutines in the engine's Tasks stage, in the order
// their waits began, and owns every coroutine frame so the ones still suspended go with the engine.
// Game code does not call it; it uses Delay, NextFrame, WaitUntil and friends (Awaitables.h).
class TaskScheduler {
 public:
  // One suspended await. From frame `firstFrame` on, each Tasks stage resumes it once `ready` holds (an empty
  // `ready` holds at once). A cancelled wait resumes at the next Tasks stage, whatever else it waits for.
  struct Wait {
    std::coroutine_handle<> waiting;  // empty once resumed or once its coroutine is destroyed
    int firstFrame = 0;
    std::function<bool()> ready;
    bool cancelled = false;
    std::exception_ptr error;  // thrown by `ready`, rethrown into the waiting coroutine
  };

  TaskScheduler();  // binds to Engine::Current()
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  static TaskScheduler& Current() { return Engine::Current().Service<TaskScheduler>(); }

  const TimeState& Clock() const { return engine->time(); }
  // Starts checking `wait` in this frame's Tasks stage if it has not run yet, else in the next frame's.
  void Add(std::shared_ptr<Wait> wait) { waits.push_back(std::move(wait)); }

 private:
  friend TaskScheduler* detail::TrackFrame(std::coroutine_handle<>);
  friend void detail::UntrackFrame(TaskScheduler*, std::coroutine_handle<>);
  void RunDue();

  Engine* engine;
  Engine::HookId hook;
  std::vector<std::shared_ptr<Wait>> waits;
  std::unordered_set<void*> frames;
};

}  // namespace engine
