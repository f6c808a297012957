/*
 * Keeps a pointer to the current state, forwards the frame calls to it and swaps it, with Leave as
 * the shared first step.
 */
#include "battle/FSM/FSM_Controller.h"

void FSM_Controller::Leave() {
  if (_currentState) _currentState->Exits();
}

void FSM_Controller::LeaveState() {
  Leave();
  _currentState = nullptr;
}

void FSM_Controller::GoToState(FSM_State* newState) {
  // Exits runs while CurrentState still returns the old state. newState must not be null, since
  // OnEnter is called on it unchecked.
  Leave();
  _currentState = newState;
  newState->OnEnter();
}

void FSM_Controller::GoToState(FSM_State* newState, const std::any& data) {
  Leave();
  _currentState = newState;
  newState->OnEnter(data);
}

void FSM_Controller::Update() {
  if (_currentState) _currentState->Update();
}

void FSM_Controller::FixedUpdate() {
  if (_currentState) _currentState->FixedUpdate();
}

void FSM_Controller::LateUpdate() {
  if (_currentState) _currentState->LateUpdate();
}
