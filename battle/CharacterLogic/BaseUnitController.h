#pragma once
#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/CharacterLogic/BaseCharacterView.h"

// What melee units, ranged units and the boss share: the scan, the damage and death sequences, the victory pose,
// the behaviour reset and leaving the battle when the game returns to the lobby. Each kind names its states and
// view and adds its own steps through the hooks below.
class BaseUnitController : public BaseCharacterController {
 public:
  // The last scan found the nearest opponent within the detect range (also the shooting range).
  bool IsTargetInDetect = false;

  // The condition that lets this unit strike its target: the detect range unless the kind has a reach test.
  virtual bool IsTargetInReach() const { return IsTargetInDetect; }
  virtual FSM_State* RunState() = 0;
  virtual FSM_State* IdleState() = 0;
  virtual FSM_State* AttackState() = 0;
  virtual FSM_State* DeadState() = 0;
  virtual FSM_State* WinState() = 0;

  // Effect, health bar, flash, then the hit points; a blocked hit or one on a dead unit is dropped.
  engine::Task<> OnDamaged(float damage, bool isForceKill) override;
  void OnDead() override;

  void ScanNearestTarget();
  void InitUnitBehaviour();
  void ExecuteDeadBehaviour();
  void ExecuteWinBehaviour();
  void GameStateChange();
  // The way out of an attack once its animation has ended.
  void LeaveAttack();
  // Walks at once, or once the view's appear animation has ended.
  void StartLife(bool waitForAppear);
  // The player side stands still while stunned, the enemy side while frozen.
  bool IsHeldByStatus() const { return isPlayer ? StunDuration > 0 : FreezeDuration > 0; }
  // An attack may start again after 1 / AtkSpeed seconds.
  void StartAttackCoolDown() { AttackCoolDown = 1 / GetStatValue(StatType::AtkSpeed); }
  // One step of walking towards the opponents' side.
  void Walk(float moveSpeed);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The kind's own steps of the frame, between the death check and the scan, and after the scan.
  virtual void UpdateViewStatus();
  virtual void AfterScan() {}
  // Coin and food drops of a death.
  virtual void DropOnDeath();
  // Units of the losing side vanish at the end of the battle; the boss stays.
  virtual bool HidesOnLoss() const { return true; }

  const CharacterList* _inputList = nullptr;
  bool _showedHealthBar = false;

 private:
  void SetBodyEnabled(bool enabled);
};
