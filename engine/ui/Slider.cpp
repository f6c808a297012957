/*
 * Clamps before comparing, so sending 1.5 to a slider already at 1 notifies nobody.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Math.h"

namespace engine {

void Slider::Set(float v, bool sendCallback) {
  v = math::Clamp01(v);
  if (v == current) return;
  current = v;
  if (sendCallback) onValueChanged.Invoke(current);
}

}  // namespace engine
