/*
 * Wraps the caller's step in a closure over both end values; Make registers the shared core and
 * returns a handle to that same core. An empty step still gives a running tween, just one without
 * output.
 */
#include "engine/tween/ValueTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

Tween Make(float duration, std::function<void(float)> apply) {
  auto core = std::make_shared<detail::PropertyTween>(duration, nullptr, std::move(apply));
  detail::Register(core);
  return Tween(core);
}

}  // namespace

Tween TweenFloat(float from, float to, float duration, std::function<void(float)> step) {
  return Make(duration, [from, to, step = std::move(step)](float e) {
    if (step) step(detail::Lerp(from, to, e));
  });
}

Tween TweenInt64(std::int64_t from, std::int64_t to, float duration, std::function<void(std::int64_t)> step) {
  return Make(duration, [from, to, step = std::move(step)](float e) {
    if (!step) return;
    // A double holds whole numbers exactly only up to 2^53, so a wide span could miss the end by
    // rounding.
    if (e == 1) return step(to);
    // Wide arithmetic and a clamp guard the conversion: out-back overshoot on a huge range stays in range.
    double span = static_cast<double>(to) - static_cast<double>(from);
    // Cutting the offset, not the sum, rounds toward `from` in both directions: 10 to 0 at e =
    // 0.25 gives 10 - 2 = 8, not 7.
    __int128 wide = static_cast<__int128>(from) + static_cast<__int128>(std::trunc(span * e));
    auto value = static_cast<std::int64_t>(std::clamp<__int128>(wide, INT64_MIN, INT64_MAX));
    step(value);
  });
}

}  // namespace engine
