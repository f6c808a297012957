#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// What both component singleton forms share: the stored instance of T and the first-use lookup.
namespace component_singleton {

// A handle: an instance whose object was destroyed (or whose engine ended) reads as absent.
template <class T>
engine::Handle<T>& Stored() {
  static engine::Handle<T> instance;
  return instance;
}

// The stored instance; else the first active T of the scene; else a new T on a new object, named madeName after
// its creation hook ran.
template <class T>
T* Instance(const std::string& madeName) {
  if (T* p = Stored<T>().Get()) return p;
  if (T* found = engine::Engine::Current().scene().FindObjectOfType<T>()) {
    Stored<T>() = found;
    return found;
  }
  engine::GameObject* go = engine::GameObject::Create();
  T* made = go->AddComponent<T>();
  Stored<T>() = made;
  go->name = madeName;
  return made;
}

}  // namespace component_singleton
