#pragma once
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
    for (Component* c : components)
      if (auto* t = dynamic_cast<T*>(c); t && Alive(c) && (includeInactive || c->gameObject()->activeInHierarchy()))
        return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components)
      if (auto* t = dynamic_cast<T*>(c); t && Alive(c) && (includeInactive || c->gameObject()->activeInHierarchy()))
        out.push_back(t);
    return out;
  }
  GameObject* Find(const std::string& name) const;
  std::vector<GameObject*> RootObjects() const;
  std::size_t ObjectCount() const { return objects.size(); }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Component;
  static bool Alive(const Component* c) { return c && !c->destroyCalled; }
  void Register(Component* c);
  void FlushDestroys();
  void DestroyNow(GameObject* go);
  void DestroyNow(Component* c);
  void Compact();

  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<Component*> components;  // creation order; null once destroyed, compacted after the frame
  std::vector<Handle<GameObject>> pendingObjects;
  std::vector<Handle<Component>> pendingComponents;
  std::uint64_t nextOrder = 1;
  bool needsCompact = false;
};

void Destroy(GameObject* go);
void Destroy(Component* c);
void DestroyImmediate(GameObject* go);

}  // namespace engine
