#pragma once
#include <string>

namespace engine {

// The pose of one figure. Headless, a pose is just which animation was last applied and at what time; the set-up
// pose is the figure at rest (no animation).
class Skeleton {
 public:
  void SetToSetupPose() {
    animation.clear();
    time = 0;
  }
  bool IsSetupPose() const { return animation.empty(); }
  const std::string& poseAnimation() const { return animation; }
  float poseTime() const { return time; }

 private:
  friend class AnimationState;
  std::string animation;
  float time = 0;
};

}  // namespace engine
