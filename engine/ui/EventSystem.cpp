#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"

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

// Where an object is drawn: its canvas's sorting order, then its place in the walk of the whole scene.
struct DrawKey {
  int order = 0;
  std::size_t index = 0;
  bool operator<(const DrawKey& o) const { return std::tie(order, index) < std::tie(o.order, o.index); }
};

bool Holds(const RectTransform& rt, Vector2 point) {
  auto corners = rt.GetWorldCorners();
  Vector2 lo = corners[0].XY(), hi = lo;
  for (auto& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return hi.x > lo.x && hi.y > lo.y && point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
}

Selectable* ActiveSelectable(const GameObject& go) {
  for (Selectable* s : go.GetComponents<Selectable>())
    if (s->isActiveAndEnabled()) return s;
  return nullptr;
}

bool CatchesTaps(const GameObject& go) {
  for (auto& c : go.Components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled() && g->raycastTarget) return true;
  return false;
}

// One walk of the scene in drawing order: the raycast targets holding the point, and where `aim` is drawn.
class TargetWalk {
 public:
  struct Target {
    DrawKey key;
    GameObject* object;
  };

  TargetWalk(Vector2 point, const GameObject* aim) : point(point), aim(aim) {
    for (GameObject* root : Engine::Current().scene().RootObjects()) Visit(*root, 0, false, true);
  }

  // The topmost target drawn at `from` or above it.
  GameObject* TopmostFrom(DrawKey from) const {
    const Target* top = nullptr;
    for (const Target& t : targets)
      if (!(t.key < from) && (!top || top->key < t.key)) top = &t;
    return top ? top->object : nullptr;
  }
  const DrawKey* aimKey() const { return aimFound ? &aimAt : nullptr; }

 private:
  void Visit(GameObject& go, int order, bool inCanvas, bool raycasts) {
    if (!go.activeSelf()) return;
    for (Canvas* canvas : go.GetComponents<Canvas>()) {
      if (!canvas->enabled()) continue;
      if (!inCanvas || canvas->overrideSorting) order = canvas->sortingOrder;
      inCanvas = true;
    }
    // A group that ignores its parents judges its subtree alone; any enabled group that lets taps through wins.
    bool groupsAllow = true, ignoresParents = false;
    for (CanvasGroup* group : go.GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      groupsAllow = groupsAllow && group->blocksRaycasts;
      ignoresParents = ignoresParents || group->ignoreParentGroups;
    }
    raycasts = groupsAllow && (raycasts || ignoresParents);
    DrawKey key{order, next++};
    if (&go == aim) {
      aimAt = key;
      aimFound = true;
    }
    if (raycasts && CatchesTaps(go))
      if (auto* rt = go.GetComponent<RectTransform>(); rt && Holds(*rt, point)) targets.push_back({key, &go});
    for (Transform* child : go.transform()->Children()) Visit(*child->gameObject(), order, inCanvas, raycasts);
  }

  Vector2 point;
  const GameObject* aim;
  std::size_t next = 0;
  DrawKey aimAt;
  bool aimFound = false;
  std::vector<Target> targets;
};
}  // namespace

EventSystem& EventSystem::current() { return Engine::Current().Service<EventSystem>(); }

GameObject* EventSystem::Raycast(Vector2 point) {
  return TargetWalk(point, nullptr).TopmostFrom({std::numeric_limits<int>::min(), 0});
}

Vector2 EventSystem::TapPoint(const GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) {
    Vector2 centre = rt->rect().center();
    return go.transform()->TransformPoint({centre.x, centre.y}).XY();
  }
  return go.transform()->position().XY();
}

GameObject* EventSystem::TapHit(const GameObject* go) {
  if (!go || !go->activeInHierarchy() || !CanvasGroup::GroupsAllowRaycasts(go)) return nullptr;
  TargetWalk walk(TapPoint(*go), go);
  // Under a root destroyed this frame it is off the drawn scene already, yet still there to be tapped.
  GameObject* top = walk.aimKey() ? walk.TopmostFrom(*walk.aimKey()) : nullptr;
  return top ? top : const_cast<GameObject*>(go);
}

Selectable* EventSystem::TapTaker(const GameObject* hit) {
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
    if (Selectable* s = ActiveSelectable(*t->gameObject())) return s;
  return nullptr;
}

bool EventSystem::Deliver(Selectable& taker) {
  if (!taker.isActiveAndEnabled() || !taker.IsInteractable()) return false;
  current().SetSelectedGameObject(taker.gameObject());
  if (auto* button = dynamic_cast<Button*>(&taker))
    RunTapHandler([button] { button->onClick.Invoke(); });
  else if (auto* toggle = dynamic_cast<Toggle*>(&taker))
    RunTapHandler([toggle] { toggle->SetIsOn(!toggle->isOn()); });
  return true;
}

bool EventSystem::CanReceiveTap(const GameObject* go) {
  GameObject* hit = TapHit(go);
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
    if (t->gameObject() == go) return true;
    if (ActiveSelectable(*t->gameObject())) return false;  // another widget, inside it or above it, takes the tap
  }
  return false;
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

bool EventSystem::PointerDown(GameObject* go) {
  GameObject* hit = TapHit(go);
  if (!hit) return false;
  Selectable* selectable = TapTaker(hit);
  SetSelectedGameObject(selectable ? selectable->gameObject() : nullptr);
  GameObject* owner = nullptr;
  auto handlers = FirstHandlers<IPointerDownHandler>(hit, owner);
  PointerEventData data{owner, TapPoint(*go)};
  for (auto* h : handlers) RunTapHandler([&] { h->OnPointerDown(data); });
  return !handlers.empty();
}

bool EventSystem::PointerUp(GameObject* go) {
  GameObject* hit = TapHit(go);
  if (!hit) return false;
  GameObject* owner = nullptr;
  auto handlers = FirstHandlers<IPointerUpHandler>(hit, owner);
  PointerEventData data{owner, TapPoint(*go)};
  for (auto* h : handlers) RunTapHandler([&] { h->OnPointerUp(data); });
  return !handlers.empty();
}

}  // namespace engine
