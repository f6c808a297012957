#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A scroll view: `content` moves inside `viewport` (when unset, the scroll view's own rectangle). The normalized
// position is derived from where the content is: 0 shows its left / bottom edge, 1 its right / top edge. Setting it
// moves the content's anchored position on both axes, whatever the axis flags say (they gate dragging only).
class ScrollRect : public Component {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  RectTransform* viewRect() const;
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
};

}  // namespace engine
