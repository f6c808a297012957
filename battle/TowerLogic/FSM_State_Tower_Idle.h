#pragma once
#include "battle/FSM/FSM_State.h"

class TowerController;

// A standing base does nothing on its own; it only takes hits.
class FSM_State_Tower_Idle : public FSM_State {
 public:
  TowerController* parentController = nullptr;
};
