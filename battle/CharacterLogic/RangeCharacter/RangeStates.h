#pragma once
#include "battle/CharacterLogic/UnitStates.h"

class RangeController;

class FSM_State_Range_Run : public UnitShooterRunState {};

// One shot: the projectile leaves on the hit frame when the target is still in range.
class FSM_State_Range_Attack : public FSM_State {
 public:
  RangeController* parentController = nullptr;
  void OnEnter() override;
};

class FSM_State_Range_Idle : public UnitIdleState {};
class FSM_State_Range_Dead : public UnitDeadState {};
class FSM_State_Range_Win : public UnitWinState {};
