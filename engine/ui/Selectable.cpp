#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::GroupsAllowInteraction(gameObject()); }

bool Selectable::BeginTap() {
  if (!isActiveAndEnabled() || !IsInteractable() || !EventSystem::CanReceiveTap(gameObject())) return false;
  EventSystem::current().SetSelectedGameObject(gameObject());
  return true;
}

}  // namespace engine
