/*
 * Keeps an object's components in one owning list and answers typed lookups over it, over the
 * children below or over the parents above. Objects come from Scene::CreateObject, which fills in
 * their order and transform. The typed lookups skip components whose destroyCalled is set, because
 * during destruction these can stay in the list until the object itself is freed.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: name, active flag, a transform, components. Owned by the scene; hold it through Handle.
class GameObject : public Object {
 public:
  // Creates an object in the current engine's scene, optionally under a parent.
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  std::string name;
  Transform* transform() const { return transformComponent; }

  bool activeSelf() const { return active; }
  bool activeInHierarchy() const;
  void SetActive(bool value);

  // Kept when the screen changes (only meaningful on root objects).
  bool keepAcrossScreens = false;
  bool IsDestroying() const { return destroying; }

  // Attach takes ownership, registers the component and runs its enable state before the pointer
  // is returned, so anything the caller sets afterwards comes too late for that first run.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyCalled) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyCalled) out.push_back(t);
    return out;
  }
  // Depth-first, this object first, children in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    // Returning false ends the walk at the first match.
    VisitHierarchy(includeInactive, [&](const GameObject* go) {
      if (!found) found = go->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    // Stays empty when this object is inactive in the hierarchy and includeInactive is false, even
    // if the object itself holds a T.
    std::vector<T*> out;
    VisitHierarchy(includeInactive, [&](const GameObject* go) {
      for (T* t : go->GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // The search starts at this object itself and ignores active flags.
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform(); t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Cancelled during destruction, after this object's OnDestroy hooks have run and before its
  // children are destroyed.
  CancellationToken DestroyToken() const { return destroySource.Token(); }

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;
  GameObject() = default;
  void Attach(std::unique_ptr<Component> c);
  void VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const;
  void PropagateActive(bool nowActive);

  // Not owning: the transform is itself one of the entries in components.
  Transform* transformComponent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::uint64_t order = 0;  // creation order, set by the scene
  bool active = true;
  // Set when destruction begins, not when it is queued, so it is still false while a deferred
  // Destroy waits.
  bool destroying = false;
  CancellationSource destroySource;
};

}  // namespace engine
