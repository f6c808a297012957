#pragma once
#include <any>

// One behaviour of a fighting object. Every step is empty here; each concrete state replaces the ones it needs and
// keeps its owner in its own `parentController`.
class FSM_State {
 public:
  virtual ~FSM_State() = default;
  virtual void OnEnter() {}
  virtual void OnEnter(const std::any& data) { (void)data; }
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void Exits() {}
};
