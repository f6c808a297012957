/*
 * Starts animations on a SkeletonAnimation and works out the speed-up that fits one into a given
 * time. Missing objects are logged, not thrown: playing then does nothing, and the scale falls
 * back to 1.
 */
#include <algorithm>

#include "core/Utilities/GlobalFunction.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"

void GlobalFunction::PlaySkeletonAnimation(engine::SkeletonAnimation* skeletonAnimation,
                                           const std::string& animationName, float timeScale, bool loop,
                                           int trackIndex) {
  if (!skeletonAnimation) {
    engine::Debug::Log("SkeletonAnimation is null");
    return;
  }
  engine::AnimationState* state = skeletonAnimation->animationState();
  if (!state) {
    engine::Debug::Log("SkeletonAnimation's AnimationState is null");
    return;
  }
  // Returning before the time scale is set leaves a running animation entirely untouched, so
  // repeated calls do not restart it.
  if (engine::TrackEntry* current = state->GetCurrent(trackIndex); current && current->AnimationName() == animationName)
    return;
  skeletonAnimation->timeScale = timeScale;
  state->SetAnimation(trackIndex, animationName, loop);
}

float GlobalFunction::AnimTimeScale(engine::SkeletonAnimation* skeletonAnimation, const std::string& animName,
                                    float timeControlByAttackSpeed, bool /*forceScale*/) {
  const engine::SkeletonData* data = skeletonAnimation ? skeletonAnimation->skeletonData() : nullptr;
  // A null component, absent data and an unknown name all end as an empty duration and share one
  // error path.
  std::optional<float> duration = data ? data->AnimationDuration(animName) : std::nullopt;
  if (!duration) {
    engine::Debug::LogError("Can not found " + animName);
    return 1;
  }
  // Capping the interval at the duration keeps the ratio from falling below 1. A 2 second
  // animation in 0.5 seconds gives 4; with 3 seconds allowed, fitted becomes 2 and the result is
  // 1.
  float fitted = std::min(timeControlByAttackSpeed, *duration);
  // A zero-length animation (or interval) cannot be fitted; it plays at its own speed.
  return fitted > 0 ? *duration / fitted : 1;
}
