#pragma once
#include "battle/CharacterLogic/UnitStates.h"

class BossController;

// The boss walks like a ranged unit but heeds neither freeze nor stun.
class FSM_State_Boss_Run : public UnitShooterRunState {
 protected:
  bool HeedsStatus() const override { return false; }
};

// One attack of a projectile kind drawn at random, with that kind's animation.
class FSM_State_Boss_Attack : public FSM_State {
 public:
  BossController* parentController = nullptr;
  void OnEnter() override;

 private:
  int _projectileIndex = 0;
};

class FSM_State_Boss_Idle : public UnitIdleState {};
class FSM_State_Boss_Dead : public UnitDeadState {};
class FSM_State_Boss_Win : public UnitWinState {};
