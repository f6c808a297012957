/*
 * Builds the transform tweens from small read and write pairs, one per animated property. Each
 * public function picks a pair and passes it to the component tween helper, which reads the start
 * value when the tween begins and writes the blended value on every step. Jumps and relative
 * rotation supply their own blend instead of the plain one towards a fixed end value.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/ComponentTween.h"

namespace engine {
namespace {

template <class V>
using Channel = detail::Channel<Transform, V>;

const Channel<Vector3> kLocalScale{[](const Transform& t) { return t.localScale; },
                                   [](Transform& t, Vector3 v) { t.localScale = v; }};
const Channel<Vector3> kPosition{[](const Transform& t) { return t.position(); },
                                 [](Transform& t, Vector3 v) { t.SetPosition(v); }};
const Channel<Vector3> kLocalPosition{[](const Transform& t) { return t.localPosition; },
                                      [](Transform& t, Vector3 v) { t.localPosition = v; }};
// The position is read again on every write, so only x is replaced and a y or z changed by other
// code since the last step survives.
const Channel<float> kPositionX{[](const Transform& t) { return t.position().x; },
                                [](Transform& t, float x) {
                                  Vector3 p = t.position();
                                  p.x = x;
                                  t.SetPosition(p);
                                }};
const Channel<float> kLocalY{[](const Transform& t) { return t.localPosition.y; },
                             [](Transform& t, float y) { t.localPosition.y = y; }};
const Channel<float> kLocalEulerZ{[](const Transform& t) { return t.localEulerZ; },
                                  [](Transform& t, float z) { t.localEulerZ = z; }};

// Shared by the world and local jumps, which differ only in the channel. The arc is added to y of
// whichever space that channel uses.
Tween Jump(Transform* target, Channel<Vector3> channel, Vector3 to, float power, int count, float duration) {
  // Zero or a negative count still gives one hop.
  int hops = count > 0 ? count : 1;
  return detail::MakeComponentTween(target, channel, duration, [to, power, hops](Vector3 from, float e) {
    Vector3 p = detail::Lerp(from, to, e);
    // Leaves out the arc at both ends, so the last step gives exactly the end point, and also
    // where an overshooting ease goes beyond 1.
    if (e > 0 && e < 1) {
      float hop = e * static_cast<float>(hops);
      float f = hop - std::floor(hop);  // progress within the current hop
      // The parabola 4f(1 - f) is 0 at both ends of a hop and 1 in its middle. With power 2 and
      // two hops, e = 0.25 gives f = 0.5 and adds 2, while e = 0.5 gives f = 0 and touches the
      // path.
      p.y += power * 4 * f * (1 - f);
    }
    return p;
  });
}

}  // namespace

Tween TweenScale(Transform* target, Vector3 to, float duration) {
  return detail::MakeComponentTweenTo(target, kLocalScale, to, duration);
}
Tween TweenScale(Transform* target, float uniform, float duration) {
  return TweenScale(target, Vector3(uniform, uniform, uniform), duration);
}
Tween TweenMove(Transform* target, Vector3 to, float duration) {
  return detail::MakeComponentTweenTo(target, kPosition, to, duration);
}
Tween TweenMoveX(Transform* target, float to, float duration) {
  return detail::MakeComponentTweenTo(target, kPositionX, to, duration);
}
Tween TweenLocalMove(Transform* target, Vector3 to, float duration) {
  return detail::MakeComponentTweenTo(target, kLocalPosition, to, duration);
}
Tween TweenLocalMoveY(Transform* target, float to, float duration) {
  return detail::MakeComponentTweenTo(target, kLocalY, to, duration);
}
Tween TweenJump(Transform* target, Vector3 to, float power, int count, float duration) {
  return Jump(target, kPosition, to, power, count, duration);
}
Tween TweenLocalJump(Transform* target, Vector3 to, float power, int count, float duration) {
  return Jump(target, kLocalPosition, to, power, count, duration);
}
// Angles are blended as plain numbers: going from 350 to 10 turns back through 180 rather than 20
// degrees forward.
Tween TweenLocalRotateZ(Transform* target, float toDegrees, float duration) {
  return detail::MakeComponentTweenTo(target, kLocalEulerZ, toDegrees, duration);
}
// The end angle depends on the start value, which is unknown until the tween begins, so it is
// worked out inside the blend. Starting at 30 with byDegrees 90 ends at 120.
Tween TweenLocalRotateZBy(Transform* target, float byDegrees, float duration) {
  return detail::MakeComponentTween(target, kLocalEulerZ, duration, [byDegrees](float from, float e) {
    return detail::Lerp(from, from + byDegrees, e);
  });
}

}  // namespace engine
