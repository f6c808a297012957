#include "battle/Content/SpineHeroAnimation.h"

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"

void SpineHeroAnimation::OnEnable() {
  // Logs and plays nothing without a figure or its animation state.
  GlobalFunction::PlaySkeletonAnimation(skeletonGraphic.Get(), animAppear, 1, false, 0);
  if (!skeletonGraphic || !skeletonGraphic->animationState()) return;
  _listenedState = skeletonGraphic->animationState();
  _completeListener = _listenedState->onComplete.AddListener([this](engine::TrackEntry& entry) { OnComplete(entry); });
}

void SpineHeroAnimation::OnDisable() {
  // The state lives as long as the figure, which outlives this component's enabled span.
  if (_listenedState && skeletonGraphic) _listenedState->onComplete.RemoveListener(_completeListener);
  _listenedState = nullptr;
}

void SpineHeroAnimation::OnComplete(engine::TrackEntry& entry) {
  if (entry.AnimationName() != animAppear) return;
  GlobalFunction::PlaySkeletonAnimation(skeletonGraphic.Get(), animIdle, 1, true, 0);
  NotificationCenter::Instance().Post(NT::UpdateSpineHeroUI);
}
