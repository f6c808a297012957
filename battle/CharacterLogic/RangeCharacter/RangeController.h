#pragma once
#include <functional>

#include "battle/CharacterLogic/BaseUnitController.h"
#include "battle/CharacterLogic/RangeCharacter/RangeStates.h"
#include "battle/CharacterLogic/RangeCharacter/RangeView.h"

// A unit that shoots, on either side, heroes included: a target in the detect range is in range; it stands still
// to shoot and its blow is a projectile.
class RangeController : public BaseUnitController {
 public:
  FSM_State_Range_Run rangeRunState;
  FSM_State_Range_Attack rangeAttackState;
  FSM_State_Range_Idle rangeIdleState;
  FSM_State_Range_Dead rangeDeadState;
  FSM_State_Range_Win rangeWinState;
  RangeView* rangeView = nullptr;

  BaseCharacterView* CharacterView() const override { return rangeView; }
  FSM_State* RunState() override { return &rangeRunState; }
  FSM_State* IdleState() override { return &rangeIdleState; }
  FSM_State* AttackState() override { return &rangeAttackState; }
  FSM_State* DeadState() override { return &rangeDeadState; }
  FSM_State* WinState() override { return &rangeWinState; }

  void InitStatData(int unitId, bool isPlayer, bool isSpecialUnit, bool isBuff, float buffPercent, bool isDecoy,
                    float decoyHealthPercent) override;
  // Fires one projectile of the unit's kind at the target, from the view's muzzle offset.
  engine::Task<> SpawnProjectile(BaseCharacterController* target, std::function<void()> callback);
};
