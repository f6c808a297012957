/*
 * Coroutines that wait a number of frames and then return a value or throw, for tests that need
 * timed outcomes.
 */
#pragma once
#include <stdexcept>
#include <string>

#include "engine/tasks/Tasks.h"

namespace tasks_test {

inline engine::Task<int> ValueAfter(int frames, int value) {
  co_await engine::DelayFrames(frames);
  co_return value;
}

// Taking the message by value lets the coroutine frame own it across the wait.
inline engine::Task<int> FailAfter(int frames, std::string message) {
  co_await engine::DelayFrames(frames);
  throw std::runtime_error(message);
}

}  // namespace tasks_test
