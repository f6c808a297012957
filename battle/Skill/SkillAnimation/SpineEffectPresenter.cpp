/*
 * Plays an effect once per enable: OnEnable starts the animation and listens for its completion,
 * and HandleComplete resets the figure and returns the object.
 */
#include "battle/Skill/SkillAnimation/SpineEffectPresenter.h"

#include "core/Pool/PoolManager.h"
#include "core/Utilities/GlobalFunction.h"

void SpineEffectPresenter::OnEnable() {
  if (!skeletonAnimation || !skeletonAnimation->animationState()) return;
  GlobalFunction::PlaySkeletonAnimation(skeletonAnimation, animEffect, 1, true, 0);
  // Kept so that OnDisable unhooks from the very state that was listened to; a listener left
  // behind would handle a reused object's completion again.
  listenedState = skeletonAnimation->animationState();
  listenedState->onComplete.AddListener([this](engine::TrackEntry& entry) { HandleComplete(entry); }, this);
}

void SpineEffectPresenter::OnDisable() {
  if (listenedState) listenedState->onComplete.RemoveListenersOf(this);
  listenedState = nullptr;
}

void SpineEffectPresenter::HandleComplete(engine::TrackEntry& entry) {
  if (entry.AnimationName() != animEffect) return;
  skeletonAnimation->animationState()->ClearTracks();
  skeletonAnimation->skeleton().SetToSetupPose();
  PoolManager::Instance()->Remove(gameObject());
}
