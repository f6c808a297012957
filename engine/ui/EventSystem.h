#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
  GameObject* target = nullptr;  // the object the press was delivered to
  Vector2 position;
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

// The input router of the current engine: which object is selected (the last one tapped) and the delivery of
// presses. A handler's exception is logged and does not reach the code that simulated the tap.
class EventSystem {
 public:
  static EventSystem& current();

  GameObject* currentSelectedGameObject() const { return selected.Get(); }
  void SetSelectedGameObject(GameObject* go) { selected = go; }

  // Delivers to every handler on the first object, from `go` up through its parents, that has one. A press also
  // selects the first selectable found the same way (or clears the selection). False when nothing took it:
  // the object is inactive, a canvas group above does not block raycasts, or there is no handler.
  bool PointerDown(GameObject* go, Vector2 position = {});
  bool PointerUp(GameObject* go, Vector2 position = {});

  // Whether a tap can reach `go` at all.
  static bool CanReceiveTap(const GameObject* go);
  // Runs a tap's effect: an exception is logged, as the event system does for a real tap.
  static void RunTapHandler(const std::function<void()>& fn);

 private:
  Handle<GameObject> selected;
};

}  // namespace engine
