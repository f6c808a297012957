/*
 * Show and hide share one helper that scales the popup's own transform to one or zero. An empty
 * callback is never attached, so callers may pass nullptr.
 */
#include "core/UI/Popup/UIAnimationPopup.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

void ScaleTo(engine::Transform* target, engine::Vector3 to, std::function<void()> done) {
  auto tween = engine::TweenScale(target, to, 0.2f);
  if (done) tween.OnComplete(std::move(done));
}

}  // namespace

void UIAnimationPopup::OnShowPopup(std::function<void()> onActive) {
  ScaleTo(transform(), engine::Vector3::one(), std::move(onActive));
}

void UIAnimationPopup::OnHidePopup(std::function<void()> callback) {
  ScaleTo(transform(), engine::Vector3::zero(), std::move(callback));
}
