#pragma once
#include "core/Utilities/Singleton/ComponentSingleton.h"
#include "core/Utilities/Singleton/TypeName.h"

// A component of the current screen reached through Instance(): the one placed in the scene, else one made on
// first use on a new object "[Singleton]" + type name. A later copy destroys its whole object when created.
// Subclasses that override Awake must call MonoSingleton<T>::Awake() first.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() { return component_singleton::Instance<T>("[Singleton]" + TypeName<T>()); }

 protected:
  void Awake() override {
    auto& stored = component_singleton::Stored<T>();
    if (!stored)
      stored = static_cast<T*>(this);
    else if (stored.Get() != this)
      engine::Destroy(gameObject());
  }
};
