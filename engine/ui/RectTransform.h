#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A rectangle in its transform's local space: x/y of the lower-left corner, width and height.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 size() const { return {width, height}; }
};

// The UI rectangle of an object, a component next to its Transform. Anchors are not modelled: every rectangle is
// anchored at its parent's pivot, so the anchored position is the transform's local x/y. Panels need no camera:
// world and panel space differ only by the transforms in between.
class RectTransform : public Component {
 public:
  Vector2 sizeDelta;          // width and height
  Vector2 pivot{0.5f, 0.5f};  // 0..1 inside the rectangle

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  Rect rect() const;
  // Corners in local space, then world space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  // A world point projected straight along depth onto this panel, in its local coordinates.
  Vector2 WorldToLocalPoint(Vector3 world) const;
  // The rectangle of `other` in this rectangle's local space (the box spanning its four corners).
  Rect RectInLocalSpace(const RectTransform& other) const;

  // The RectTransform of the object holding `c`, or null when it has none.
  static RectTransform* Of(const Component* c);

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
