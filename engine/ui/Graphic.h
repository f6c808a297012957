#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Something drawn on a canvas: its tint (alpha fades it), an optional material by name (empty: none), and whether
// it catches taps.
class Graphic : public Component {
 public:
  Color color = Color::white();
  std::string material;
  bool raycastTarget = true;

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
