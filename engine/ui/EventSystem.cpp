#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>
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
      if (auto* h = ComponentCast<T>(c.get()); h && c->isActiveAndEnabled()) found.push_back(h);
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

// The world rectangle a target covers; false when it has no area (it covers nothing).
bool Bounds(const RectTransform& rt, Vector2& lo, Vector2& hi) {
  auto corners = rt.GetWorldCorners();
  lo = corners[0].XY();
  hi = lo;
  for (auto& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return hi.x > lo.x && hi.y > lo.y;
}

Selectable* ActiveSelectable(const GameObject& go) {
  for (Selectable* s : go.GetComponents<Selectable>())
    if (s->isActiveAndEnabled()) return s;
  return nullptr;
}

bool CatchesTaps(const GameObject& go) {
  for (auto& c : go.Components())
    if (auto* g = ComponentCast<const Graphic>(c.get()); g && g->enabled() && g->raycastTarget) return true;
  return false;
}

// One walk of the scene in drawing order: every raycast target with the rectangle it covers, and where `aim` is
// drawn (or, for a map of many taps, where every object is).
class TargetWalk {
 public:
  explicit TargetWalk(const GameObject* aim, bool keyEveryObject = false,
                      const std::function<void(const GameObject&)>* eachShown = nullptr)
      : aim(aim), keyEveryObject(keyEveryObject), eachShown(eachShown && *eachShown ? eachShown : nullptr) {
    for (GameObject* root : Engine::Current().scene().RootObjects()) Visit(*root, 0, false, true);
    std::sort(keys.begin(), keys.end(),
              [](const Keyed& a, const Keyed& b) { return std::less<>()(a.object, b.object); });
  }

  // The topmost target holding `point` drawn at `from` or above it. A target's rectangle is measured when a tap
  // first asks about it: most lie below every widget aimed at.
  GameObject* TopmostAt(Vector2 point, DrawKey from) const {
    const Target* top = nullptr;
    for (const Target& t : targets)
      if (!(t.key < from) && (!top || top->key < t.key) && t.Holds(point)) top = &t;
    return top ? top->object : nullptr;
  }
  // Where `go` is drawn; null when the walk did not reach it (inactive, or under a root destroyed this frame).
  const DrawKey* KeyOf(const GameObject* go) const {
    if (!keyEveryObject) return go == aim && aimFound ? &aimAt : nullptr;
    auto found = std::lower_bound(keys.begin(), keys.end(), go, [](const Keyed& k, const GameObject* object) {
      return std::less<>()(k.object, object);
    });
    return found != keys.end() && found->object == go ? &found->key : nullptr;
  }

 private:
  struct Target {
    DrawKey key;
    GameObject* object;
    const RectTransform* rect;
    mutable bool measured = false, hasArea = false;
    mutable Vector2 lo{}, hi{};
    bool Holds(Vector2 point) const {
      if (!measured) {
        hasArea = Bounds(*rect, lo, hi);
        measured = true;
      }
      return hasArea && point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
    }
  };

  void Visit(GameObject& go, int order, bool inCanvas, bool raycasts) {
    if (!go.activeSelf()) return;
    if (eachShown) (*eachShown)(go);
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
    if (keyEveryObject) {
      keys.push_back({&go, key});
    } else if (&go == aim) {
      aimAt = key;
      aimFound = true;
    }
    if (raycasts && CatchesTaps(go))
      if (const auto* rt = go.GetComponent<RectTransform>()) targets.push_back({key, &go, rt});
    for (Transform* child : go.transform()->Children()) Visit(*child->gameObject(), order, inCanvas, raycasts);
  }

  const GameObject* aim;
  bool keyEveryObject;
  const std::function<void(const GameObject&)>* eachShown;
  std::size_t next = 0;
  DrawKey aimAt;
  bool aimFound = false;
  struct Keyed {
    const GameObject* object;
    DrawKey key;
  };
  std::vector<Keyed> keys;  // by object, once the walk is done
  std::vector<Target> targets;
};

// A tap aimed at `go` can land: it is active and no canvas group lets taps through it.
bool Tappable(const GameObject* go) { return go && go->activeInHierarchy() && CanvasGroup::GroupsAllowRaycasts(go); }

// Where a tap aimed at a tappable `go` lands, read off a walk: the topmost target at its point drawn with it or
// above it, else `go` itself.
GameObject* LandingOf(const TargetWalk& walk, const GameObject* go) {
  // Under a root destroyed this frame it is off the drawn scene already, yet still there to be tapped.
  const DrawKey* key = walk.KeyOf(go);
  GameObject* top = key ? walk.TopmostAt(EventSystem::TapPoint(*go), *key) : nullptr;
  return top ? top : const_cast<GameObject*>(go);
}

// Whether a tap landing on `hit` reaches `go`: on it, or inside it with no other widget in between.
bool Reaches(const GameObject* hit, const GameObject* go) {
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
    if (t->gameObject() == go) return true;
    if (ActiveSelectable(*t->gameObject())) return false;  // another widget, inside it or above it, takes the tap
  }
  return false;
}

}  // namespace

EventSystem& EventSystem::current() { return Engine::Current().Service<EventSystem>(); }

GameObject* EventSystem::Raycast(Vector2 point) {
  return TargetWalk(nullptr).TopmostAt(point, {std::numeric_limits<int>::min(), 0});
}

Vector2 EventSystem::TapPoint(const GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) {
    Vector2 centre = rt->rect().center();
    return go.transform()->TransformPoint({centre.x, centre.y}).XY();
  }
  return go.transform()->position().XY();
}

GameObject* EventSystem::TapHit(const GameObject* go) { return Tappable(go) ? LandingOf(TargetWalk(go), go) : nullptr; }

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

bool EventSystem::CanReceiveTap(const GameObject* go) { return Reaches(TapHit(go), go); }

struct EventSystem::TapMap::Walk : TargetWalk {
  explicit Walk(const std::function<void(const GameObject&)>& eachShown) : TargetWalk(nullptr, true, &eachShown) {}
};

EventSystem::TapMap::TapMap(const std::function<void(const GameObject&)>& eachShown)
    : walk(std::make_unique<Walk>(eachShown)) {}
EventSystem::TapMap::~TapMap() = default;

bool EventSystem::TapMap::CanReceiveTap(const GameObject* go) const {
  return Tappable(go) && Reaches(LandingOf(*walk, go), go);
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
