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
      if (auto* t = ComponentCast<T>(slot.component);
          t && Alive(t) && (includeInactive || t->gameObject()->activeInHierarchy()))
        return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const ComponentSlot& slot : components)
      if (auto* t = ComponentCast<T>(slot.component);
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

  struct ComponentSlot {
    Component* component;
    std::uint64_t order;
  };
  // A live component with per-frame steps, or one that has yet to start, joins the stepping list when it is
  // enabled and leaves it when it is disabled or destroyed (or, without steps, once started): a frame costs what
  // steps, not what the scene holds.
  void StartStepping(Component* c);
  void StopStepping(Component* c);
  // Whether c has its entry in the stepping list (a step may have disabled or destroyed it: c may be gone).
  bool Steps(const Component* c) const;
  static std::size_t SlotIndex(const std::vector<ComponentSlot>& slots, std::uint64_t order);

  // The lists are in creation order and hold null once an entry is destroyed (or stops stepping), until enough have
  // gone to compact them after a frame. An entry is found by binary search on its creation order: a crowded scene
  // destroys objects every frame.
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<std::uint64_t> objectOrders;
  std::size_t liveObjects = 0;
  std::vector<ComponentSlot> components;
  std::size_t nullEntries = 0;
  std::vector<ComponentSlot> stepping;
  std::size_t steppingNulls = 0;
  // Counts insertions before the end of the stepping list, which move the entries after them: a walk over the
  // list finds its place again by creation order when this moved.
  std::uint64_t steppingMoves = 0;
  std::vector<Handle<GameObject>> pendingObjects;
  std::vector<Handle<Component>> pendingComponents;
  std::uint64_t nextOrder = 1;
};

void Destroy(GameObject* go);
void Destroy(Component* c);
void DestroyImmediate(GameObject* go);

}  // namespace engine
