#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::GroupsAllowInteraction(gameObject()); }

// A tap aimed at this widget lands where the event system's hit test says: on this widget (or its label) it goes
// on here; on a cover (a lock, an overlay, a popup above) the widget under the finger receives it instead.
bool Selectable::BeginTap() {
  if (!isActiveAndEnabled()) return false;
  Selectable* taker = EventSystem::TapTaker(EventSystem::TapHit(gameObject()));
  if (taker && taker->gameObject() == gameObject()) {
    if (!IsInteractable()) return false;
    EventSystem::current().SetSelectedGameObject(gameObject());
    return true;
  }
  if (taker) EventSystem::Deliver(*taker);
  return false;
}

}  // namespace engine
