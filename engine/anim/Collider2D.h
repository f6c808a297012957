#pragma once
#include "engine/core/Component.h"

namespace engine {

// A 2D collision shape. No physics runs headless; the enabled flag says whether the object can be hit.
class Collider2D : public Component {
 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
