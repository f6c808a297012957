#pragma once
#include "engine/anim/SkeletonInstance.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeletal figure drawn on a canvas (heroes in menus): a UI graphic with its own animations.
class SkeletonGraphic : public Graphic, public SkeletonInstance {
 public:
  SkeletonGraphic() : SkeletonInstance(this) {}
};

}  // namespace engine
