#pragma once
#include <any>

#include "battle/FSM/FSM_State.h"
#include "engine/core/Component.h"

// Runs one behaviour state at a time and forwards the frame calls to it. Changing state is immediate: the old
// state's Exits, the assignment and the new state's OnEnter all run inside GoToState, also when the new state is
// the current one. States are owned by the controller's subclass; the controller only points at the current one.
class FSM_Controller : public engine::Component {
 public:
  FSM_State* CurrentState() const { return _currentState; }

  void GoToState(FSM_State* newState);
  void GoToState(FSM_State* newState, const std::any& data);

 protected:
  // Leaves the current state for none: the frame calls reach no state until the next GoToState.
  void LeaveState();
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void Leave();

  FSM_State* _currentState = nullptr;
};
