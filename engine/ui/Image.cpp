/*
 * Resizes through sizeDelta alone, so the rectangle grows or shrinks around its pivot.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  if (!sprite) return;
  if (auto* rt = RectTransform::Of(this)) rt->sizeDelta = sprite.size;
}

}  // namespace engine
