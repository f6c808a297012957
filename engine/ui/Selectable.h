#pragma once
#include "engine/core/Component.h"

namespace engine {

// Base of the widgets a player can operate. Interactable needs the own flag and every canvas group above to allow it.
class Selectable : public Component {
 public:
  bool interactable = true;

  bool IsInteractable() const;

 protected:
  // The start of a tap: false when this widget is inactive, not interactable or cannot be reached; otherwise it
  // becomes the event system's selected object, as a real tap makes it.
  bool BeginTap();
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
