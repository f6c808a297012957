#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Tweens of a transform, tied to its object. Positions and scales run from their values when the tween starts.
Tween TweenScale(Transform* target, Vector3 to, float duration);
Tween TweenScale(Transform* target, float uniform, float duration);
Tween TweenMove(Transform* target, Vector3 to, float duration);
// World x only; y and z stay as other code sets them meanwhile.
Tween TweenMoveX(Transform* target, float to, float duration);
Tween TweenLocalMove(Transform* target, Vector3 to, float duration);
Tween TweenLocalMoveY(Transform* target, float to, float duration);
// Moves to `to` while hopping `count` times with arcs `power` units high above the straight path. The eased
// progress drives both the path and the arcs; the object lands exactly on `to`.
Tween TweenJump(Transform* target, Vector3 to, float power, int count, float duration);
Tween TweenLocalJump(Transform* target, Vector3 to, float power, int count, float duration);
// Local z rotation in degrees to an absolute angle, the long way when it lies beyond 360 (no wrapping).
Tween TweenLocalRotateZ(Transform* target, float toDegrees, float duration);
// Local z rotation by a number of degrees from wherever it stands when the tween starts.
Tween TweenLocalRotateZBy(Transform* target, float byDegrees, float duration);

}  // namespace engine
