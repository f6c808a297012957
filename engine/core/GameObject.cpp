/*
 * Works out whether an object is active through its ancestors, passes changes of that state down
 * the tree, and attaches components. SetActive decides whether the effective state changed, and
 * PropagateActive carries the change to components first and then to children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return Engine::Current().scene().CreateObject(name, parent);
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* go = this; go; go = go->transformComponent->parent() ? go->transformComponent->parent()->gameObject() : nullptr)
    if (!go->active) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (active == value) return;
  bool was = activeInHierarchy();
  active = value;
  // Under an inactive parent both readings are false, so only the flag changes and no hook runs.
  if (was != activeInHierarchy()) PropagateActive(!was);
}

// Runs enable/disable hooks on this object's components, then on its children that are themselves active.
void GameObject::PropagateActive(bool nowActive) {
  // Handles rather than pointers: a hook may destroy a later component, whose handle then tests
  // false and is skipped.
  std::vector<Handle<Component>> snapshot;
  snapshot.reserve(components.size());
  for (auto& c : components) snapshot.emplace_back(c.get());
  for (auto& h : snapshot)
    if (h) h->RunEnableState();
  std::vector<Handle<Transform>> kids(transformComponent->Children().begin(), transformComponent->Children().end());
  for (auto& k : kids)
    if (k && k->gameObject()->active && k->gameObject()->activeInHierarchy() == nowActive)
      k->gameObject()->PropagateActive(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner = this;
  components.push_back(std::move(c));
  // Register assigns the creation order that the stepping list is sorted by, so it comes before
  // RunEnableState.
  Engine::Current().scene().Register(raw);
  raw->RunEnableState();
}

void GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const {
  if (!includeInactive && !activeInHierarchy()) return;
  if (!visit(this)) return;
  for (Transform* child : transformComponent->Children()) {
    // Carries a stop from deep in the tree up through each level. An inactive child returns
    // without calling visit, so its siblings are still walked.
    bool keepGoing = true;
    child->gameObject()->VisitHierarchy(includeInactive, [&](const GameObject* go) { return keepGoing = visit(go); });
    if (!keepGoing) return;
  }
}

}  // namespace engine
