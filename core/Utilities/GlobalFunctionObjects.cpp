/*
 * Works on live scene objects: plays UI skeleton animations, adds and destroys children, and
 * scrolls views to a point or an item. Focusing on an item converts its centre to a point in the
 * content, then uses the same calculation as focusing on a point. The calculation only returns a
 * position; the two Focus methods apply it to the scroll view.
 */
#include "core/Utilities/GlobalFunction.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void GlobalFunction::PlaySkeletonAnimation(engine::SkeletonGraphic* skeletonGraphic, const std::string& animationName,
                                           float timeScale, bool loop, int trackIndex) {
  if (!skeletonGraphic) {
    engine::Debug::Log("SkeletonGraphic is null");
    return;
  }
  if (!skeletonGraphic->animationState()) {
    engine::Debug::Log("SkeletonGraphic's AnimationState is null");
    return;
  }
  // There is no test of the current animation as in the SkeletonAnimation overload, so each call
  // sets the track again.
  skeletonGraphic->timeScale = timeScale;
  skeletonGraphic->animationState()->SetAnimation(trackIndex, animationName, loop);
}

engine::GameObject* GlobalFunction::AddChild(engine::Transform* parent, const engine::ObjectTemplate& prefab,
                                             engine::Vector3 pos) {
  engine::GameObject* copy = prefab.Instantiate(parent);
  // The position is local, so it counts from the parent given to Instantiate. It is set before the
  // activation below, so the copy is in place by then.
  copy->transform()->localPosition = pos;
  copy->SetActive(true);
  return copy;
}

void GlobalFunction::DestroyAllChild(engine::Transform* parent, bool immediate) {
  if (!parent) return;
  // Destroying a child can change the list under the parent, so the children are gathered before
  // the first one goes. Handles are kept instead of raw pointers so that the loop below can skip
  // one that has become empty by its turn.
  std::vector<engine::Handle<engine::GameObject>> children;
  for (engine::Transform* child : parent->Children()) children.emplace_back(child->gameObject());
  for (auto& child : children) {
    if (!child) continue;
    if (immediate)
      engine::DestroyImmediate(child.Get());
    else
      engine::Destroy(child.Get());
  }
}

engine::Vector2 GlobalFunction::CalculateFocusedScrollPosition(engine::ScrollRect* scrollView,
                                                               engine::Vector2 focusPoint) {
  // Starting from the current position means an axis that is disabled or has nothing to scroll
  // keeps its value.
  engine::Vector2 result = scrollView->normalizedPosition();
  engine::RectTransform* content = scrollView->content.Get();
  if (!content || !content->transform()->parent()) return result;
  // The viewport is taken to be the content's parent; without a parent rectangle the current
  // position is returned.
  auto* viewport = engine::RectTransform::Of(content->transform()->parent());
  if (!viewport) return result;
  const engine::Vector3 scale = content->transform()->localScale;
  const engine::Rect contentRect = content->rect(), viewRect = viewport->rect();
  // Half the view is subtracted to centre the point, and the divisor is the scrollable distance,
  // kept above zero by the size test. With content 1000 wide at scale 1 and a view of 200, point
  // 500 gives (500 - 100) / 800 = 0.5, while point 50 gives a negative value that is clamped to 0.
  if (scrollView->horizontal && contentRect.width * scale.x > viewRect.width)
    result.x = engine::math::Clamp01((focusPoint.x * scale.x - viewRect.width / 2) /
                                     (contentRect.width * scale.x - viewRect.width));
  if (scrollView->vertical && contentRect.height * scale.y > viewRect.height)
    result.y = engine::math::Clamp01((focusPoint.y * scale.y - viewRect.height / 2) /
                                     (contentRect.height * scale.y - viewRect.height));
  return result;
}

engine::Vector2 GlobalFunction::CalculateFocusedScrollPosition(engine::ScrollRect* scrollView,
                                                               engine::RectTransform* item) {
  engine::RectTransform* content = scrollView->content.Get();
  // With no content or no item the answer is the current position, so FocusOnItem leaves the view
  // where it is.
  if (!content || !item) return scrollView->normalizedPosition();
  const engine::Vector2 centre = item->rect().center();
  // Passing through world space allows the item to sit at any depth below the content, with its
  // own scale and offset.
  const engine::Vector3 world = item->transform()->TransformPoint({centre.x, centre.y, 0});
  const engine::Vector3 local = content->transform()->InverseTransformPoint(world);
  // Local coordinates count from the content's pivot, but the point overload expects them from the
  // lower-left corner. With width 1000 and pivot 0.5, a local x of -200 becomes 300.
  const engine::Vector2 size = content->rect().size();
  return CalculateFocusedScrollPosition(
      scrollView, engine::Vector2(local.x + size.x * content->pivot.x, local.y + size.y * content->pivot.y));
}

// The scroll view must not be null here or in FocusAtPoint; only ResetScrollView accepts null.
void GlobalFunction::FocusOnItem(engine::ScrollRect* scrollView, engine::RectTransform* item) {
  scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

void GlobalFunction::FocusAtPoint(engine::ScrollRect* scrollView, engine::Vector2 point) {
  scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, point));
}

void GlobalFunction::ResetScrollView(engine::ScrollRect* scrollView) {
  if (!scrollView) return;
  // A view without content is still disabled below.
  if (scrollView->content) scrollView->content->SetAnchoredPosition({0, 0});
  scrollView->SetEnabled(false);
}
