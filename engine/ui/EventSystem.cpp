#include "engine/ui/EventSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
// The first object from `go` upward carrying a component of type T, with all of them.
template <class T>
std::vector<T*> FirstHandlers(GameObject* go, GameObject*& owner) {
  for (Transform* t = go->transform(); t; t = t->parent()) {
    std::vector<T*> found;
    for (auto& c : t->gameObject()->Components())
      if (auto* h = dynamic_cast<T*>(c.get()); h && c->isActiveAndEnabled()) found.push_back(h);
    if (!found.empty()) {
      owner = t->gameObject();
      return found;
    }
  }
  owner = nullptr;
  return {};
}
}  // namespace

EventSystem& EventSystem::current() { return Engine::Current().Service<EventSystem>(); }

bool EventSystem::CanReceiveTap(const GameObject* go) {
  return go && go->activeInHierarchy() && CanvasGroup::GroupsAllowRaycasts(go);
}

void EventSystem::RunTapHandler(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

bool EventSystem::PointerDown(GameObject* go, Vector2 position) {
  if (!CanReceiveTap(go)) return false;
  GameObject* selectable = nullptr;
  FirstHandlers<Selectable>(go, selectable);
  SetSelectedGameObject(selectable);
  GameObject* owner = nullptr;
  auto handlers = FirstHandlers<IPointerDownHandler>(go, owner);
  PointerEventData data{owner, position};
  for (auto* h : handlers) RunTapHandler([&] { h->OnPointerDown(data); });
  return !handlers.empty();
}

bool EventSystem::PointerUp(GameObject* go, Vector2 position) {
  if (!CanReceiveTap(go)) return false;
  GameObject* owner = nullptr;
  auto handlers = FirstHandlers<IPointerUpHandler>(go, owner);
  PointerEventData data{owner, position};
  for (auto* h : handlers) RunTapHandler([&] { h->OnPointerUp(data); });
  return !handlers.empty();
}

}  // namespace engine
