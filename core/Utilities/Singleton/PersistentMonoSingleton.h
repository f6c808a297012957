#pragma once
#include <string>

#include "core/Utilities/Singleton/TypeName.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// A component kept across screen changes, reached through Instance(). The first one created keeps itself
// ("[PersistentSingleton] " + type name); one made on first use ends up named with the type name alone, because
// Instance() names it after its creation hook ran. Later copies destroy their object when created.
// Subclasses that override Awake must call PersistentMonoSingleton<T>::Awake() first.
template <class T>
class PersistentMonoSingleton : public engine::Component {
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
    go->name = TypeName<T>();
    return made;
  }

 protected:
  void Awake() override {
    if (!Stored()) {
      Stored() = static_cast<T*>(this);
      gameObject()->keepAcrossScreens = true;
      gameObject()->name = "[PersistentSingleton] " + TypeName<T>();
    } else if (Stored().Get() != this) {
      engine::Destroy(gameObject());
    }
  }

 private:
  static engine::Handle<T>& Stored() {
    static engine::Handle<T> instance;
    return instance;
  }
};
