/*
 * Plays the wave toast from hidden at the local origin through rise, hold and fade-out, then calls
 * Finishing().
 */
#include "core/UI/Toast/ToastWave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

void ToastWave::Animate() {
  // Stops an earlier run, which would otherwise keep driving the same alpha and position.
  _sequence.Kill();
  if (canvasGroup) canvasGroup->alpha = 0;
  transform()->localPosition = engine::Vector3::zero();
  _sequence = engine::Sequence::Create();
  if (canvasGroup) _sequence.Append(engine::TweenAlpha(canvasGroup.Get(), 1, fadeInDuration).SetEase(fadeInEase));
  // Join starts the move together with the fade-in.
  _sequence.Join(engine::TweenLocalMoveY(transform(), moveHeight, moveDuration).SetEase(moveEase));
  _sequence.AppendInterval(1.5f);
  if (canvasGroup) _sequence.Append(engine::TweenAlpha(canvasGroup.Get(), 0, fadeOutDuration).SetEase(fadeOutEase));
  _sequence.AppendCallback([this] { Finishing(); });
  _sequence.SetLink(gameObject());
}
