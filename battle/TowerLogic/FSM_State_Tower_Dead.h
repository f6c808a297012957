#pragma once
#include "battle/FSM/FSM_State.h"

class TowerController;

// The fall: the collapse sound and the dead animation, whose end runs the base's end of the battle.
class FSM_State_Tower_Dead : public FSM_State {
 public:
  TowerController* parentController = nullptr;

  void OnEnter() override;
};
