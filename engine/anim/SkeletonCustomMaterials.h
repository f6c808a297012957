#pragma once
#include "engine/core/Component.h"

namespace engine {

// The material override of a skeletal figure: while enabled, the figure is drawn with its override materials (the
// grey look of a dead unit). Headless there is nothing to draw; the enabled flag is the state.
class SkeletonCustomMaterials : public Component {
 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
