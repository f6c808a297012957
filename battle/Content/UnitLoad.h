#pragma once
#include <memory>
#include <string>

#include "core/Utilities/Singleton/MonoSingleton.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/tasks/Task.h"

class BaseCharacterController;

// Object templates by address, loaded once per screen. A loaded template is kept as one inactive instance under
// this object, and callers get that instance's component of the kind they ask for (never a copy); it stays
// cached, empty when the template has no such component, until the screen goes.
class UnitLoad : public MonoSingleton<UnitLoad> {
 public:
  // The template of a unit or base by its id written as decimal text.
  engine::Task<BaseCharacterController*> LoadUnit(std::string unitId, engine::CancellationToken token = {});

  template <class T>
  engine::Task<T*> Load(std::string address, engine::CancellationToken token = {}) {
    if (const auto* cached = cachedData.Find(address)) co_return dynamic_cast<T*>(cached->Get());
    co_return co_await Preload<T>(address, token);
  }

  // Loads the template and caches its component, adding or replacing the entry. A failed or cancelled load
  // caches nothing.
  template <class T>
  engine::Task<T*> Preload(std::string address, engine::CancellationToken token = {}) {
    // The wait ends with this object too, so a finished load never touches a destroyed cache.
    auto linked = engine::CancellationSource::CreateLinked(token, GetCancellationTokenOnDestroy());
    auto objectTemplate = co_await engine::ContentLoader::Current().LoadTemplateAsync(address, linked.Token());
    T* component = KeepInstance(*objectTemplate)->template GetComponent<T>();
    cachedData.Set(address, engine::Handle<engine::Component>(component));
    co_return component;
  }

 private:
  // The template's instance that stands for it while this screen lives.
  engine::GameObject* KeepInstance(const engine::ObjectTemplate& objectTemplate);

  engine::OrderedMap<std::string, engine::Handle<engine::Component>> cachedData;
};
