#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The tints of a widget's graphic in each of its states.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  bool operator==(const ColorBlock&) const = default;
};

// Base of the widgets a player can operate. Interactable needs the own flag and every canvas group above to allow it.
class Selectable : public Component {
 public:
  bool interactable = true;
  ColorBlock colors;

  bool IsInteractable() const;

 protected:
  // The start of a tap: false when this widget is inactive, not interactable or cannot be reached; otherwise it
  // becomes the event system's selected object, as a real tap makes it.
  bool BeginTap();
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
