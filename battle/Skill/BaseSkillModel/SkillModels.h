/*
 * Declares the number holders that pass from the level rows to the skill strategies. Each
 * constructor copies its row's values into public fields, and strategies such as freeze and meteor
 * copy those fields again in InitAction. The fields therefore carry data one way, and a strategy
 * already initialised does not see a later change to its model.
 */
#pragma once
#include "battle/Skill/BaseSkillModel/SkillModel.h"

// One model per skill type. A model whose data holds no row of its kind keeps every number at 0.

class FreezeSkillModel : public SkillModel {
 public:
  FreezeSkillModel(::SkillType type, const SkillModelData& data);
  float FreezeDuration = 0;
  // The row's raw factor; FreezeDamage already includes it, so multiplying the two would apply it
  // twice.
  float _freezeDamagePercent = 0;
  float FreezeDamage = 0;
};

class MeteorSkillModel : public SkillModel {
 public:
  MeteorSkillModel(::SkillType type, const SkillModelData& data);
  // Finished damage of one meteor, not of the whole shower.
  float MeteorDamage = 0;
  int MeteorCount = 0;
  float MeteorRange = 0;
  float MeteorHitRate = 0;  // 0..1
  int MeteorHitDelay = 0;   // milliseconds
  float _meteorDamagePercent = 0;
};

class MoraleSkillModel : public SkillModel {
 public:
  MoraleSkillModel(::SkillType type, const SkillModelData& data);
  float MoraleScalePercent = 0;
};

class BuffSkillModel : public SkillModel {
 public:
  BuffSkillModel(::SkillType type, const SkillModelData& data);
  float BuffScalePercent = 0;
};

class DecoySkillModel : public SkillModel {
 public:
  DecoySkillModel(::SkillType type, const SkillModelData& data);
  float DecoyHealthPercent = 0;
};

class RecoverSkillModel : public SkillModel {
 public:
  RecoverSkillModel(::SkillType type, const SkillModelData& data);
  float RecoverPercent = 0;
};

class PushSkillModel : public SkillModel {
 public:
  PushSkillModel(::SkillType type, const SkillModelData& data);
  float PushDistance = 0;
  float PushDuration = 0;  // seconds
  float PushDamage = 0;
  float _pushDamagePercent = 0;
};

class ShockSkillModel : public SkillModel {
 public:
  ShockSkillModel(::SkillType type, const SkillModelData& data);
  // Stays a bare factor: unlike freeze, meteor and push, this model works out no finished damage.
  float ShockDamagePercent = 0;
  float ShockRange = 0;
};
