#pragma once
#include "engine/tasks/Task.h"

namespace engine {

// Turns a callback API into a Task:
//
//   CompletionSource<bool> done;
//   ads.Show([done](bool rewarded) mutable { done.TrySetResult(rewarded); });
//   bool rewarded = co_await done.task();
//
// The first TrySet* wins and returns true; later ones return false. The waiting coroutine resumes inline, inside
// the TrySet* call. Copies share one outcome. Main thread only: a worker thread completes a source through
// Engine::PostToMainThread([done]() mutable { done.TrySetResult(v); }).
template <class T = void>
class CompletionSource {
 public:
  CompletionSource() : state(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> task() const { return Task<T>(state); }
  bool IsCompleted() const { return state->Done(); }

  bool TrySetResult(detail::ValueOf<T> value) requires(!std::is_void_v<T>) {
    return Finish([&](auto& s) { s.value.emplace(std::move(value)); });
  }
  bool TrySetResult() requires std::is_void_v<T> {
    return Finish([](auto& s) { s.value.emplace(); });
  }
  bool TrySetException(std::exception_ptr error) {
    if (!error) throw std::invalid_argument("TrySetException needs an exception");
    return Finish([&](auto& s) { s.error = std::move(error); });
  }
  // The waiting coroutine resumes with OperationCanceled.
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

 private:
  template <class Store>
  bool Finish(Store store) {
    auto keep = state;  // the resumed coroutine may destroy this source
    if (keep->Done()) return false;
    store(*keep);
    if (auto next = std::exchange(keep->continuation, {})) next.resume();
    return true;
  }

  std::shared_ptr<detail::TaskState<T>> state;
};

}  // namespace engine
