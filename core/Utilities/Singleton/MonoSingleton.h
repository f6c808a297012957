#pragma once
#include <string>

#include "core/Utilities/Singleton/TypeName.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// A component of the current screen reached through Instance(): the one placed in the scene, else one made on
// first use on a new object "[Singleton]" + type name. A later copy destroys its whole object when created.
// Subclasses that override Awake must call MonoSingleton<T>::Awake() first.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* p = Stored().Get()) return p;
    if (T* found = engine::Engine::Current().scene().FindObjectOfType<T>()) {
      Stored() = found;
      return found;
    }
    engine::GameObject* go = engine::GameObject::Create();
    T* made = go->AddComponent<T>();
    Stored() = made;
    go->name = "[Singleton]" + TypeName<T>();
    return made;
  }

 protected:
  void Awake() override {
    if (!Stored())
      Stored() = static_cast<T*>(this);
    else if (Stored().Get() != this)
      engine::Destroy(gameObject());
  }

 private:
  // A handle: an instance whose object was destroyed (or whose engine ended) reads as absent.
  static engine::Handle<T>& Stored() {
    static engine::Handle<T> instance;
    return instance;
  }
};
