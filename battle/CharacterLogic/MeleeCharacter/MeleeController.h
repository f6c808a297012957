#pragma once
#include "battle/CharacterLogic/BaseUnitController.h"
#include "battle/CharacterLogic/MeleeCharacter/MeleeStates.h"
#include "battle/CharacterLogic/MeleeCharacter/MeleeView.h"

// A unit that fights hand to hand, on either side, heroes included. Reach is measured in 3D, detection along x.
class MeleeController : public BaseUnitController {
 public:
  FSM_State_Melee_Run meleeRunState;
  FSM_State_Melee_Idle meleeIdleState;
  FSM_State_Melee_Target meleeTargetState;
  FSM_State_Melee_Attack meleeAttackState;
  FSM_State_Melee_Dead meleeDeadState;
  FSM_State_Melee_Win meleeWinState;
  MeleeView* meleeView = nullptr;

  // The last reach test found the target within melee reach.
  bool IsTargetInRange = false;

  BaseCharacterView* CharacterView() const override { return meleeView; }
  bool IsTargetInReach() const override { return IsTargetInRange; }
  FSM_State* RunState() override { return &meleeRunState; }
  FSM_State* IdleState() override { return &meleeIdleState; }
  FSM_State* AttackState() override { return &meleeAttackState; }
  FSM_State* DeadState() override { return &meleeDeadState; }
  FSM_State* WinState() override { return &meleeWinState; }

  void InitStatData(int unitId, bool isPlayer, bool isSpecialUnit, bool isBuff, float buffPercent, bool isDecoy,
                    float decoyHealthPercent) override;
  void CheckTargetInRange();
  // The blow of the hit frame: the unit's damage after the critical roll, and its hit effect.
  void DealDamage();

 protected:
  void AfterScan() override { CheckTargetInRange(); }

 private:
  engine::Vector3 _deltaVector;
  float _distance = 0;
};
