#pragma once
#include <optional>

#include "battle/CharacterLogic/BaseUnitController.h"
#include "battle/CharacterLogic/BossUnit/BossStates.h"
#include "battle/CharacterLogic/BossUnit/BossView.h"
#include "rules/GameData/BossDataConfig.h"

// The single boss of the Boss dungeon: an enemy special unit that shoots one of several projectile kinds, takes
// every hit (no block, no alive test), reports its hit points to the screen's boss bar and drops nothing.
class BossController : public BaseUnitController {
 public:
  // This boss walks from its first frame; every other one waits for its appear animation.
  static constexpr int WalkingBossId = 4000004;

  FSM_State_Boss_Run bossRunState;
  FSM_State_Boss_Attack bossAttackState;
  FSM_State_Boss_Idle bossIdleState;
  FSM_State_Boss_Dead bossDeadState;
  FSM_State_Boss_Win bossWinState;
  BossView* bossView = nullptr;

  int BossProjectileNumber() const { return bossProjectileNumber; }

  BaseCharacterView* CharacterView() const override { return bossView; }
  FSM_State* RunState() override { return &bossRunState; }
  FSM_State* IdleState() override { return &bossIdleState; }
  FSM_State* AttackState() override { return &bossAttackState; }
  FSM_State* DeadState() override { return &bossDeadState; }
  FSM_State* WinState() override { return &bossWinState; }

  void InitStatData(int unitId, bool isPlayer, bool isSpecialUnit, bool isBuff, float buffPercent, bool isDecoy,
                    float decoyHealthPercent) override;
  engine::Task<> OnDamaged(float damage, bool isForceKill) override;
  // Fires the projectile kind of that slot from its launch point; a slot the row or the view lacks fires nothing.
  engine::Task<> SpawnProjectile(BaseCharacterController* target, int projectileIndex);

 protected:
  void UpdateViewStatus() override {}
  void DropOnDeath() override {}
  bool HidesOnLoss() const override { return false; }

 private:
  std::optional<BossDataConfigItem> _bossDataConfigItem;
  int bossProjectileNumber = 0;
};
