/*
 * Derives the rectangle from sizeDelta and pivot on every call and places it through the object's
 * Transform, so corners follow each move or resize with no cache to refresh. Local corners feed
 * world corners, which feed the box in another panel's space.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Vector2 RectTransform::anchoredPosition() const { return transform()->localPosition.XY(); }

void RectTransform::SetAnchoredPosition(Vector2 value) {
  transform()->localPosition.x = value.x;
  transform()->localPosition.y = value.y;
}

// The local origin is the pivot: size 100 x 40 with pivot (0.5, 0) starts at x = -50, y = 0.
Rect RectTransform::rect() const { return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y}; }

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.x, r.y}, Vector3{r.x, r.y + r.height}, Vector3{r.x + r.width, r.y + r.height},
          Vector3{r.x + r.width, r.y}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (auto& c : corners) c = transform()->TransformPoint(c);
  return corners;
}

Vector2 RectTransform::WorldToLocalPoint(Vector3 world) const {
  // Without this panel's own depth, a depth gap would leak into x/y on a tilted panel.
  Vector3 onPlane{world.x, world.y, transform()->position().z};
  return transform()->InverseTransformPoint(onPlane).XY();
}

Rect RectTransform::RectInLocalSpace(const RectTransform& other) const {
  auto corners = other.GetWorldCorners();
  // Starting from a real corner rather than zero keeps the local origin out of a box that lies
  // away from it.
  Vector2 lo = WorldToLocalPoint(corners[0]), hi = lo;
  for (auto& c : corners) {
    Vector2 p = WorldToLocalPoint(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

RectTransform* RectTransform::Of(const Component* c) {
  return c && c->gameObject() ? c->gameObject()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace engine
