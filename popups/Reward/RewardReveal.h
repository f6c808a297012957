#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Controller.h"
#include "engine/tween/Sequence.h"

// The staggered growth of a reveal's items: each grows from nothing to full size in ItemSeconds after the one
// before, and the popup's close controls show once the last one has grown.
class RewardReveal {
 public:
  static constexpr float ItemSeconds = 0.2f;

  // Stops an earlier reveal (its late completion must not show the controls of this one) and hides the controls.
  void Start(engine::Controller& popup);
  void Add(engine::Transform& item);
  void Stop() { sequence.Kill(); }

 private:
  engine::Sequence sequence;
};
