#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens of a plain value: `step` receives the value on every frame of the tween, `to` exactly on the last one.
// Tie them to an object with SetLink when `step` writes into one.
Tween TweenFloat(float from, float to, float duration, std::function<void(float)> step);
// Intermediate values are cut toward `from` (a count-up shows 99 until it really reaches 100).
Tween TweenInt64(std::int64_t from, std::int64_t to, float duration, std::function<void(std::int64_t)> step);

}  // namespace engine
