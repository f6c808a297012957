#pragma once
#include "core/UI/Toast/Toast.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

// The wave announcement of a battle: rises while fading in, holds 1.5 s, fades out (3.5 s with the defaults).
class ToastWave : public Toast {
 public:
  engine::Handle<engine::CanvasGroup> canvasGroup;
  float fadeInDuration = 1.0f;
  engine::Ease fadeInEase = engine::Ease::InQuad;
  float moveDuration = 1.0f;
  float moveHeight = 360.0f;
  engine::Ease moveEase = engine::Ease::OutQuad;
  float fadeOutDuration = 1.0f;
  engine::Ease fadeOutEase = engine::Ease::InQuad;

 protected:
  void Animate() override;
};
