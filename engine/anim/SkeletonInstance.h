#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"

namespace engine {

// What the world figure (SkeletonAnimation) and the UI figure (SkeletonGraphic) share: skeleton data, pose,
// animation state and time scale. While its component is active and enabled, the figure's animations advance by
// Time::deltaTime * timeScale in the Animation stage of every frame (so time scale 0 holds them, and the game's
// time scale applies), then its pose is applied.
class SkeletonInstance {
 public:
  SkeletonInstance(const SkeletonInstance&) = delete;
  SkeletonInstance& operator=(const SkeletonInstance&) = delete;

  float timeScale = 1;

  // Gives the figure its data: the first time creates the animation state, later times clear its tracks (the
  // listeners stay) and reset the pose.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* skeletonData() const { return data.get(); }
  // Null until the figure has data.
  AnimationState* animationState() const { return state.get(); }
  Skeleton& skeleton() { return pose; }
  // Name of the animation on track 0; empty when none.
  std::string AnimationName() const;

 protected:
  // `self` is the component this figure is part of; it registers with the engine's skeleton clock.
  explicit SkeletonInstance(Component* self);
  ~SkeletonInstance() = default;

 private:
  friend class SkeletonSystem;
  void Advance(float dt);

  std::shared_ptr<const SkeletonData> data;
  std::unique_ptr<AnimationState> state;
  Skeleton pose;
};

}  // namespace engine
