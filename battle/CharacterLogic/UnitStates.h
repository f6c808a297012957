#pragma once
#include "battle/CharacterLogic/BaseUnitController.h"
#include "battle/FSM/FSM_State.h"

// The states that melee units, ranged units and the boss share; each kind names its own subclasses of them.
class UnitState : public FSM_State {
 public:
  BaseUnitController* parentController = nullptr;
};

// Waits for the cool-down next to a target in reach; walks again when there is none.
class UnitIdleState : public UnitState {
 public:
  void OnEnter() override;
  void Update() override;
};

// Plays the dead animation; its end (after the dissolve) ends the life.
class UnitDeadState : public UnitState {
 public:
  void OnEnter() override;
};

// The victory pose.
class UnitWinState : public UnitState {
 public:
  void OnEnter() override;
};

// Walks until an opponent is in the shooting range, then shoots from where it stands.
class UnitShooterRunState : public UnitState {
 public:
  void OnEnter() override;
  void Update() override;

 protected:
  // Ranged units stand still while frozen or stunned; the boss heeds neither.
  virtual bool HeedsStatus() const { return true; }

 private:
  float _moveSpeed = 0;
};
