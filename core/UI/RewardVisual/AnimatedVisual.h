#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A pooled world-space effect that places itself and goes back to the object pool when its animation is done.
class AnimatedVisual : public engine::Component {
 public:
  float _visualHeightOffset = 0;

  // Places the object at (x, y + _visualHeightOffset, 0).
  virtual void Init(engine::Vector2 spawnPosition);
  virtual void OnCompletedAnimation();

 protected:
  bool WantsUpdate() const override { return false; }
};
