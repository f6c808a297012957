#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Selectable;

struct PointerEventData {
  GameObject* target = nullptr;  // the object the press was delivered to
  Vector2 position;              // where the finger touched, in world units
};

// Components that want the raw press and release of a tap (hold-to-repeat buttons) implement these.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// The input router of the current engine: which object is selected (the last one tapped), the hit test and the
// delivery of presses. A handler's exception is logged and does not reach the code that simulated the tap.
//
// Taps land as on a phone: a tap aimed at an object touches the centre of its rectangle (its position when it has
// none), and the topmost raycast target there takes it. A raycast target is an active, enabled Graphic with
// raycastTarget whose rectangle has an area, outside any canvas group that lets taps through. Drawing order:
// canvases by sorting order (an object outside every canvas draws at 0), then root objects in creation order, a
// parent before its children, siblings in order. A rectangle without area covers nothing, but an object aimed at
// is touched even so: a tap aimed at it lands on it unless a target drawn above it covers its point. Button::Click
// and Toggle::Click tap this way: on a cover, the covering widget receives the tap and the call returns false.
class EventSystem {
 public:
  static EventSystem& current();

  GameObject* currentSelectedGameObject() const { return selected.Get(); }
  void SetSelectedGameObject(GameObject* go) { selected = go; }

  // A press and a release aimed at `go`: delivered to every handler on the first object, from where the tap
  // landed up through its parents, that has one. A press also selects the first selectable found the same way
  // (or clears the selection). False when nothing took it: the object is inactive, a canvas group above lets taps
  // through, the object under the finger has no handler.
  bool PointerDown(GameObject* go);
  bool PointerUp(GameObject* go);

  // The topmost raycast target holding a world point, or null.
  static GameObject* Raycast(Vector2 point);
  // The point a tap aimed at `go` touches: the centre of its rectangle in world units.
  static Vector2 TapPoint(const GameObject& go);
  // The object a tap aimed at `go` lands on: the topmost target at its point drawn with it or above it, else `go`
  // itself. Null when `go` is inactive or a canvas group lets taps through it.
  static GameObject* TapHit(const GameObject* go);
  // The widget that takes a tap landing on `hit`: the first active, enabled selectable from it upward, or null
  // (a plain image takes the tap and nothing happens).
  static Selectable* TapTaker(const GameObject* hit);
  // A tap that landed on `taker`: when it is active and interactable it becomes the selected object and its effect
  // runs (a button's click listeners, a toggle's flip). Returns whether it did.
  static bool Deliver(Selectable& taker);
  // Whether a tap aimed at `go` reaches it now: it lands on `go` or inside it with no other widget in between
  // (its own label or icon is fine; a lock, an overlay or a popup above it is not). What the console and the
  // auto-player may tap, as a player could.
  static bool CanReceiveTap(const GameObject* go);
  // The same question for many objects at once (a look at a whole screen): the scene is walked once, when the map
  // is made, and its answers hold until anything in the scene moves, shows, hides or changes. `eachShown`, when
  // given, sees every object of that walk (the active ones, in drawing order), for a look that needs more of it.
  class TapMap {
   public:
    explicit TapMap(const std::function<void(const GameObject&)>& eachShown = {});
    ~TapMap();
    bool CanReceiveTap(const GameObject* go) const;

   private:
    struct Walk;
    std::unique_ptr<Walk> walk;
  };
  // Runs a tap's effect: an exception is logged, as the event system does for a real tap.
  static void RunTapHandler(const std::function<void()>& fn);

 private:
  Handle<GameObject> selected;
};

}  // namespace engine
