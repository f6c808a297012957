#pragma once
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

// A one-shot skeletal effect: plays `animEffect` when enabled and hands its object back to the pool when that
// animation completes, with the figure cleared so the next use starts the animation again.
class SpineEffectPresenter : public engine::Component {
 public:
  // Set on the template.
  engine::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string animEffect;

  void HandleComplete(engine::TrackEntry& entry);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  engine::AnimationState* listenedState = nullptr;
};
