/*
 * Finds the button's image and runs its click listeners, but only after BeginTap has confirmed
 * that this object takes the tap.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Image* Button::image() const {
  if (targetGraphic) return targetGraphic.Get();
  return gameObject() ? gameObject()->GetComponent<Image>() : nullptr;
}

bool Button::Click() {
  if (!BeginTap()) return false;
  // A throwing listener is logged in there, so Click still returns true.
  EventSystem::RunTapHandler([this] { onClick.Invoke(); });
  return true;
}

}  // namespace engine
