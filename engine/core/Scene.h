#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Owns every GameObject of the running engine, in creation order.
class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);

  // Deferred to the end of the frame; the object (with its children) or the component keeps working until then.
  void Destroy(GameObject* go);
  void Destroy(Component* c);
  void DestroyImmediate(GameObject* go);
  void DestroyImmediate(Component* c);
  // A screen change: every root object not kept across screens is destroyed at the end of the frame.
  void ChangeScreen();

  // First component of type T in creation order whose object is active (or any, when includeInactive).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const ComponentSlot& slot : components)
      if (auto* t = dynamic_cast<T*>(slot.component);
          t && Alive(t) && (includeInactive || t->gameObject()->activeInHierarchy()))
        return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const ComponentSlot& slot : components)
      if (auto* t = dynamic_cast<T*>(slot.component);
          t && Alive(t) && (includeInactive || t->gameObject()->activeInHierarchy()))
        out.push_back(t);
    return out;
  }
  GameObject* Find(const std::string& name) const;
  std::vector<GameObject*> RootObjects() const;
  std::size_t ObjectCount() const { return liveObjects; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Component;
  static bool Alive(const Component* c) { return c && !c->destroyCalled; }
  void Register(Component* c);
  void FlushDestroys();
  void DestroyNow(GameObject* go);
  void DestroyNow(Component* c);
  void Forget(Component* c);
  void Compact();

  // A component as the frame loop sees it. Whether it has per-frame steps is asked once, when it is added, and
  // kept here with its started flag, so the loop passes over the many components without steps without
  // touching them.
  struct ComponentSlot {
    Component* component;
    std::uint64_t order;
    bool updates;
    bool started;
  };

  // Both lists are in creation order and hold null once an entry is destroyed, until enough have gone to compact
  // them after a frame. A destroyed entry is found by binary search on its creation order: a crowded scene
  // destroys objects every frame.
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<std::uint64_t> objectOrders;
  std::size_t liveObjects = 0;
  std::vector<ComponentSlot> components;
  std::size_t nullEntries = 0;
  std::vector<Handle<GameObject>> pendingObjects;
  std::vector<Handle<Component>> pendingComponents;
  std::uint64_t nextOrder = 1;
};

void Destroy(GameObject* go);
void Destroy(Component* c);
void DestroyImmediate(GameObject* go);

}  // namespace engine
