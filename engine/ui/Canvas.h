#pragma once
#include "engine/core/Component.h"

namespace engine {

// A drawing layer. Higher sorting orders draw above lower ones; nothing is drawn headless, the order is state.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
