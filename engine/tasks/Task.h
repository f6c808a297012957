#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Cancellation.h"

// Coroutine tasks for game code (one thread, the main loop). Include "engine/tasks/Tasks.h" for everything.
//
//   Task<int> LoadCount() {
//     if (cached) co_return *cached;                 // a cache hit completes inline: no frame is lost
//     co_await Delay(200, DelayType::Scaled, GetCancellationTokenOnDestroy());
//     co_return 42;
//   }
//   int n = co_await LoadCount();                    // from another task: result or exception propagates
//   Run().Forget();                                  // fire and forget: a failure is logged, never thrown
//
// - A task starts eagerly: the call runs the body until its first real suspension. Task is [[nodiscard]]: keep
//   it, await it, or Forget() it.
// - Results and exceptions travel through co_await. `co_await` copies the result (moves it for a move-only T),
//   so copies of a Task may be awaited one after another; only one coroutine may wait on it at a time.
// - A Task is a reference to shared state: dropping every Task while the coroutine is suspended is safe, the
//   coroutine runs on.
// - A failure nobody observes (not awaited, no Result(), e.g. after Forget()) is logged through
//   Debug::LogException as "unobserved task exception: ..." when the last reference goes. OperationCanceled is a
//   normal way for a task to end and is not logged.
// - Coroutines still suspended when their engine is destroyed are destroyed with it (locals' destructors run, the
//   body never resumes). A task created while no engine is running is not tracked (it leaks if it never ends).
// - Coroutine parameters are copied into the coroutine: take them by value, never by reference. A lambda
//   coroutine's captures live in the lambda object, which must outlive the coroutine (or capture nothing).
namespace engine {

class TaskScheduler;
template <class T>
class Task;
template <class T>
class CompletionSource;

namespace detail {

struct Unit {};
template <class T>
using ValueOf = std::conditional_t<std::is_void_v<T>, Unit, T>;

void LogUnobserved(std::exception_ptr error);
// Registers a coroutine frame with the current engine's scheduler (null when no engine runs).
TaskScheduler* TrackFrame(std::coroutine_handle<> frame);
void UntrackFrame(TaskScheduler* scheduler, std::coroutine_handle<> frame);

// What every Task copy, the coroutine and a CompletionSource share: the outcome and the one waiting coroutine.
template <class T>
struct TaskState {
  std::optional<ValueOf<T>> value;
  std::exception_ptr error;
  bool observed = false;
  std::coroutine_handle<> continuation;

  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  ~TaskState() {
    if (error && !observed) LogUnobserved(error);
  }
  bool Done() const { return value.has_value() || error != nullptr; }
  ValueOf<T> Take() {
    observed = true;
    if (error) std::rethrow_exception(error);
    if constexpr (std::is_copy_constructible_v<ValueOf<T>>)
      return *value;
    else
      return std::move(*value);
  }
};

template <class T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::shared_ptr<TaskState<T>> s) : state(std::move(s)) {
    if (!state) throw std::logic_error("awaiting an empty task");
  }
  TaskAwaiter(const TaskAwaiter&) = delete;
  TaskAwaiter& operator=(const TaskAwaiter&) = delete;
  // A waiting coroutine destroyed with its engine must not be resumed later by whoever completes the task.
  ~TaskAwaiter() {
    if (waiting && state->continuation == waiting) state->continuation = {};
  }
  bool await_ready() const { return state->Done(); }
  void await_suspend(std::coroutine_handle<> h) {
    if (state->continuation) throw std::logic_error("a task can be awaited by one coroutine at a time");
    state->continuation = waiting = h;
  }
  T await_resume() {
    waiting = {};
    if constexpr (std::is_void_v<T>)
      state->Take();
    else
      return state->Take();
  }

 private:
  std::shared_ptr<TaskState<T>> state;
  std::coroutine_handle<> waiting;
};

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> self) noexcept {
    auto next = std::exchange(self.promise().state->continuation, {});
    self.destroy();  // the finished body's locals go before the awaiting task runs on
    if (next) next.resume();
  }
  void await_resume() const noexcept {}
};

struct PromiseBase {
  TaskScheduler* scheduler = nullptr;
  std::coroutine_handle<> frame;

  PromiseBase() = default;
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  ~PromiseBase() {
    if (scheduler) UntrackFrame(scheduler, frame);
  }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
};

template <class T>
struct PromiseState : PromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

  template <class Promise>
  Task<T> MakeTask(Promise& self) {
    frame = std::coroutine_handle<Promise>::from_promise(self);
    scheduler = TrackFrame(frame);
    return Task<T>(state);
  }
  void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseState<T> {
  Task<T> get_return_object() { return this->MakeTask(*this); }
  void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseState<void> {
  Task<void> get_return_object();  // defined below Task, which it needs complete
  void return_void() { state->value.emplace(); }
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using ResultRef = std::conditional_t<std::is_void_v<T>, void, const detail::ValueOf<T>&>;

  Task() = default;  // empty: never completes; awaiting it is a logic error

  bool IsCompleted() const { return state && state->Done(); }
  // The outcome of a completed task (mainly for tests): the value, or its exception rethrown.
  // Throws std::logic_error while it has not completed.
  ResultRef Result() const {
    if (!IsCompleted()) throw std::logic_error("the task has not completed");
    state->observed = true;
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) return *state->value;
  }
  // Lets the task run on unobserved: its failure is logged (see above) and ends only this task.
  void Forget() { state.reset(); }

  detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(state); }

 private:
  friend struct detail::PromiseState<T>;
  friend class CompletionSource<T>;
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state(std::move(s)) {}

  std::shared_ptr<detail::TaskState<T>> state;
};

inline Task<void> detail::Promise<void>::get_return_object() { return MakeTask(*this); }

}  // namespace engine
