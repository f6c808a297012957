#pragma once
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite on a canvas. The fill amount (0..1) is what filled bars and radial timers show.
class Image : public Graphic {
 public:
  Sprite sprite;

  float fillAmount() const { return fill; }
  void SetFillAmount(float value) { fill = math::Clamp01(value); }
  // Sizes the object's rectangle to the sprite's own size (no effect without a sprite or a RectTransform).
  void SetNativeSize();

 private:
  float fill = 1;
};

}  // namespace engine
