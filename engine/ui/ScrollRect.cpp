#include "engine/ui/ScrollRect.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (viewport) return viewport.Get();
  return RectTransform::Of(this);
}

// Both bounds in the view's space: the hidden length is how far the content can travel.
float ScrollRect::NormalizedPosition(int axis) const {
  RectTransform* view = viewRect();
  if (!content || !view) return 0;
  Rect viewBounds = view->rect();
  Rect contentBounds = view->RectInLocalSpace(*content);
  float hidden = Axis(contentBounds.size(), axis) - Axis(viewBounds.size(), axis);
  float offset = Axis(viewBounds.min(), axis) - Axis(contentBounds.min(), axis);
  if (hidden <= 0) return offset > 0.001f ? 1.0f : 0.0f;
  return offset / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* view = viewRect();
  if (!content || !view) return;
  Rect viewBounds = view->rect();
  Rect contentBounds = view->RectInLocalSpace(*content);
  float hidden = Axis(contentBounds.size(), axis) - Axis(viewBounds.size(), axis);
  float targetMin = Axis(viewBounds.min(), axis) - value * hidden;
  float shift = targetMin - Axis(contentBounds.min(), axis);
  // The shift is in view space; the content moves in its parent's space, scaled alike when it is the view.
  Vector2 pos = content->anchoredPosition();
  Transform* parent = content->transform()->parent();
  float parentScale = parent ? Axis(parent->lossyScale().XY(), axis) : 1.0f;
  float viewScale = Axis(view->transform()->lossyScale().XY(), axis);
  if (parentScale != 0) shift = shift * viewScale / parentScale;
  if (axis == 0)
    pos.x += shift;
  else
    pos.y += shift;
  content->SetAnchoredPosition(pos);
}

}  // namespace engine
