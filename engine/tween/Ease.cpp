/*
 * Turns linear progress into eased progress with one formula per curve; input outside 0 to 1 is
 * clamped to the exact end values.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;  // exact end values whatever rounding the curve has
  constexpr float halfPi = std::numbers::pi_v<float> / 2;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * halfPi);
    case Ease::OutSine:
      return std::sin(t * halfPi);
    case Ease::InOutSine:
      return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutCirc: {
      float u = t - 1;
      return std::sqrt(1 - u * u);
    }
    // Here u runs from -1 to 0. At t = 0.5 the sum is 1 - 0.338 + 0.425, about 1.088, already past
    // the target before it settles back to 1.
    case Ease::OutBack: {
      constexpr float overshoot = 1.70158f;
      float u = t - 1;
      return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
    }
  }
  return t;
}

}  // namespace engine
