#pragma once
#include "battle/CharacterLogic/UnitStates.h"

class MeleeController;

// Walks until an opponent is within the detect range, then closes in.
class FSM_State_Melee_Run : public FSM_State {
 public:
  MeleeController* parentController = nullptr;
  void OnEnter() override;
  void Update() override;

 private:
  float _moveSpeed = 0;
};

// Closes in on the target in a straight line until it is in reach and the cool-down allows a strike.
class FSM_State_Melee_Target : public FSM_State {
 public:
  MeleeController* parentController = nullptr;
  void OnEnter(const std::any& data) override;
  void Update() override;

 private:
  float _moveSpeed = 0;
};

// One strike; the reach grows by CheatAttackRange while it lasts.
class FSM_State_Melee_Attack : public FSM_State {
 public:
  static constexpr float CheatAttackRange = 0.3f;
  MeleeController* parentController = nullptr;
  void OnEnter() override;
};

class FSM_State_Melee_Idle : public UnitIdleState {};
class FSM_State_Melee_Dead : public UnitDeadState {};
class FSM_State_Melee_Win : public UnitWinState {};
