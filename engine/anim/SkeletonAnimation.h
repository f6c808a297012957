#pragma once
#include "engine/anim/SkeletonInstance.h"
#include "engine/core/Component.h"

namespace engine {

// A skeletal figure in the world (units, effects). Its mesh renderer, when it needs one, is a MeshRenderer on the
// same object.
class SkeletonAnimation : public Component, public SkeletonInstance {
 public:
  SkeletonAnimation() : SkeletonInstance(this) {}

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
