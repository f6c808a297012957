#pragma once
#include <string>
#include <vector>

#include "battle/CharacterLogic/IGetStat.h"
#include "battle/FSM/FSM_Controller.h"
#include "battle/GameServices/GameServices.h"
#include "core/Data/GameEnums.h"
#include "core/Data/ResourceData.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "rules/Stat/StatDictionary.h"

class BaseCharacterView;

// The component of every fighting object: units of both sides, heroes, decoys, the boss and its summons, the bases.
// Objects are pooled and live many lives; InitStatData starts a life, OnDeadComplete ends it.
class BaseCharacterController : public FSM_Controller, public IGetStat {
 public:
  // Nearest living opponent of the last scan (may be out of range); null when none.
  BaseCharacterController* CurrentTarget() const { return currentTarget.Get(); }
  void SetCurrentTarget(BaseCharacterController* target) { currentTarget = target; }
  float CurrentHp = 0;  // may go below 0
  float MaxHp = 0;
  bool IsAlive() const { return CurrentHp > 0; }
  bool IsSpecialUnit() const { return isSpecialUnit; }
  bool IsBuff = false;
  bool IsDead = false;
  StatDictionary FinalStat;
  bool IsPlayer() const { return isPlayer; }
  bool hasDieVFX = false;  // template: blood explosion and leave at once instead of the dead state
  std::string hitVFXName;  // template: pool key of the hit effect on this object's targets
  int UnitId() const { return unitId; }
  bool IsStop() const { return isStop; }
  // One more each time the pool hands the object out: what was aimed at one life leaves the next alone.
  int LifeCount() const { return lifeCount; }
  bool InLife(int life) const { return lifeCount == life; }
  float AttackCoolDown = 0;
  float FreezeDuration = 0;
  float StunDuration = 0;
  bool IsFreeze() const { return FreezeDuration > 0; }
  bool IsStun() const { return StunDuration > 0; }

  // The view of this object (the kinds and the base name theirs); by default the one on the same object, may be null.
  virtual BaseCharacterView* CharacterView() const;

  StatDictionary& GetStats() override { return FinalStat; }
  // A stat of FinalStat, 0 when the table lacks it.
  float GetStatValue(StatType type) const;
  virtual void InitStatData(int unitId, bool isPlayer, bool isSpecialUnit, bool isBuff, float buffPercent, bool isDecoy,
                            float decoyHealthPercent);
  // Base: shows the impact effect and completes when it is placed (or could not be had).
  virtual engine::Task<> OnDamaged(float damage, bool isForceKill);
  virtual void OnDead();
  virtual engine::Task<> SpawnImpactFx();
  virtual engine::Task<> SpawnDeadFx();
  virtual engine::Task<> SpawnCriticalFx();

  // End of a life: leave the side list, tell the dungeons of a kill, back to the pool once.
  void OnDeadComplete();

  BaseCharacterController* FindNearestTarget(float detectRange, const CharacterList& list,
                                             bool& isTargetInDetect) const;
  float ModifiedAttackRange() const;
  float ModifiedMeleeAttackRange() const;
  void CheckStopIfRequired();
  void UpdateFreeze();
  void UpdateStun();
  bool CanBlockDamage();
  void AddQuestDefeatEnemy() const;

  engine::Task<> SpawnBlockFx();
  engine::Task<> SpawnDoubleCoinFx();
  engine::Task<> SpawnDropFoodFx();

  // Drops.
  engine::Task<> DropGold(int dropValue);
  engine::Task<> DropMonsterCoin(int dropValue);
  engine::Task<> DropFoodByRecover(float dropPercent);
  engine::Task<> DropFoodByExtraFoodDrop();
  ResourceData GetDropResource();
  bool CanDoubleCoinDrop();
  bool CanDropFood();

  // Status and skill effects.
  void OnTriggerFreeze(float freezeDuration, float freezeDamage, engine::CancellationToken token);
  void OnTriggerStun(float stunDuration, float stunDamage, engine::CancellationToken token);
  void OnTriggerBuffSkill(float scalePercent);
  void OnTriggerMoraleSkill(float scalePercent);
  void OnTriggerRecoverSkill(float recoverPercent);
  engine::Task<> OnTriggerPushSkill(float pushDistance, float pushDuration, float pushDamage);
  engine::Task<> OnTriggerShockSkill(float shockDamagePercent, float shockRange, engine::CancellationToken token);
  void OnShockDamage(float shockRange, float damage);
  engine::Task<> SpawnFreezeVFX(BaseCharacterController* controller, float duration, engine::CancellationToken token);
  engine::Task<> SpawnStunVFX(BaseCharacterController* controller, float duration, engine::CancellationToken token);
  engine::Task<> SpawnShockVFX(BaseCharacterController* controller, float duration, engine::CancellationToken token);

 protected:
  void OnEnable() override;
  // Base per-frame step: state update, stop line, status and attack timers. The kinds run it first.
  void Update() override;

  // The first step of every initialisation: side, id and flags of the new life; no stop, status, target or stats.
  void ResetLife(int unitId, bool isPlayer, bool isSpecialUnit, bool isBuff);
  // Places the pooled effect at the hit anchor as it stands now; a missing effect is logged, never fatal.
  engine::Task<> SpawnPooledFx(std::string key);

  bool isPlayer = false;
  bool isSpecialUnit = false;
  int unitId = 0;
  bool isStop = false;
  bool _isInPool = false;
  int lifeCount = 0;
  engine::Handle<BaseCharacterController> currentTarget;
  engine::Tween pushTween;

 private:
  // Pays at once; the pooled icon that flies to the counter is only the picture of the payment.
  engine::Task<> PayDrop(std::string iconKey, ResourceID resource, std::int64_t amount, bool postTarget);
  int ExtraFoodUnitId() const;
  // Places a status effect on `controller`: over its head (stun) or at its feet.
  engine::Task<> SpawnStatusVFX(std::string key, BaseCharacterController* controller, float duration,
                                engine::CancellationToken token, bool overHead);
};
