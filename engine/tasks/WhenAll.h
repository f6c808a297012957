#pragma once
#include <cstdint>
#include <exception>
#include <type_traits>
#include <vector>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/CompletionSource.h"

namespace engine {

// Completes when every task has completed, with their results in the given order (nothing for void tasks).
// Failures do not cut the wait short: once all are done, the first failure in the given order is rethrown.
template <class T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(std::vector<Task<T>> tasks) {
  std::exception_ptr firstError;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
  if constexpr (!std::is_void_v<T>) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) results.push_back(task.Result());
    co_return results;
  }
}

namespace detail {
template <class T>
Task<void> CancelAtNextRun(CompletionSource<T> source) {
  co_await Yield();
  source.TrySetCanceled();
}

template <class T>
Task<void> Forward(Task<T> task, CompletionSource<T> source, CancellationToken token, std::uint64_t registration) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
      source.TrySetResult();
    } else {
      source.TrySetResult(co_await task);
    }
  } catch (...) {
    source.TrySetException(std::current_exception());
  }
  token.Unregister(registration);
}
}  // namespace detail

// Awaits `task` with a token, for tasks that take none (a CompletionSource's, another object's): cancelling the
// token resumes the awaiting coroutine with OperationCanceled at the next scheduler run, like any other await.
// The task itself runs on; its outcome is then dropped.
//   co_await WithCancellation(loader.Load(key), GetCancellationTokenOnDestroy());
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  if (!token.CanBeCanceled() || task.IsCompleted()) return task;
  CompletionSource<T> source;
  if (token.IsCancellationRequested()) {
    task.Forget();
    source.TrySetCanceled();
    return source.task();
  }
  std::uint64_t registration = token.Register([source] { detail::CancelAtNextRun(source).Forget(); });
  detail::Forward(std::move(task), source, token, registration).Forget();
  return source.task();
}

}  // namespace engine
