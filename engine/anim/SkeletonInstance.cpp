/*
 * Joins a figure's data, animation state and pose, and registers the figure with the skeleton
 * system on construction. That system calls Advance, which does nothing until SetSkeletonData has
 * created the state.
 */
#include "engine/anim/SkeletonInstance.h"

#include "engine/anim/SkeletonSystem.h"
#include "engine/core/Engine.h"

namespace engine {

SkeletonInstance::SkeletonInstance(Component* self) {
  Engine::Current().Service<SkeletonSystem>().Register(self, this);
}

void SkeletonInstance::SetSkeletonData(std::shared_ptr<const SkeletonData> value) {
  data = std::move(value);
  if (state)
    state->SetSkeletonData(data);
  else
    state = std::make_unique<AnimationState>(data);
  // The old pose may name an animation the new data lacks.
  pose.SetToSetupPose();
}

std::string SkeletonInstance::AnimationName() const {
  const TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
  return entry ? entry->AnimationName() : std::string();
}

void SkeletonInstance::Advance(float dt) {
  if (!state) return;
  // Update goes first so that the pose shows this frame's time; a dt of 0.02 at time scale 0.5
  // moves the tracks by 0.01.
  state->Update(dt * timeScale);
  state->Apply(pose);
}

}  // namespace engine
