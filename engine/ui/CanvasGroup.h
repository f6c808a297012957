#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and gates a whole subtree. A group that is not interactable disables every selectable below it; one that
// does not block raycasts lets taps pass through everything below it. ignoreParentGroups stops the walk upward.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Whether the enabled groups on `go` and its ancestors allow interaction / let taps reach it.
  static bool GroupsAllowInteraction(const GameObject* go);
  static bool GroupsAllowRaycasts(const GameObject* go);

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace engine
