#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Walks the enabled groups from `go` upward until one ignores its parents; false as soon as one fails `allows`.
template <class Pred>
bool GroupsAllow(const GameObject* go, Pred allows) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!allows(*g)) return false;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return true;
}
}  // namespace

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
  return GroupsAllow(go, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject* go) {
  return GroupsAllow(go, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace engine
