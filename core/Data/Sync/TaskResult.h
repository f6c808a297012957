#pragma once
#include "engine/tasks/Task.h"

// A task already completed with `value`, for operations that answer without waiting.
template <class T>
engine::Task<T> TaskFromResult(T value) {
  co_return value;
}
