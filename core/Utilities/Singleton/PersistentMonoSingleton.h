#pragma once
#include "core/Utilities/Singleton/ComponentSingleton.h"
#include "core/Utilities/Singleton/TypeName.h"

// A component kept across screen changes, reached through Instance(). The first one created keeps itself
// ("[PersistentSingleton] " + type name); one made on first use ends up named with the type name alone, because
// Instance() names it after its creation hook ran. Later copies destroy their object when created.
// Subclasses that override Awake must call PersistentMonoSingleton<T>::Awake() first.
template <class T>
class PersistentMonoSingleton : public engine::Component {
 public:
  static T* Instance() { return component_singleton::Instance<T>(TypeName<T>()); }

 protected:
  void Awake() override {
    auto& stored = component_singleton::Stored<T>();
    if (!stored) {
      stored = static_cast<T*>(this);
      gameObject()->keepAcrossScreens = true;
      gameObject()->name = "[PersistentSingleton] " + TypeName<T>();
    } else if (stored.Get() != this) {
      engine::Destroy(gameObject());
    }
  }
};
