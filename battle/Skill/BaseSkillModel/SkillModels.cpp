/*
 * Fills each skill model from its level row at construction. The constructors share one path:
 * RowOf casts the row to the model's own kind, and on success the numbers are copied. Freeze,
 * meteor and push also turn their damage percent into a finished damage with FirstUnitDamage.
 * Nothing is read again later, so a model keeps the numbers of the moment it was built.
 */
#include "battle/Skill/BaseSkillModel/SkillModels.h"

#include "core/Data/Player.h"
#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "rules/Stat/StatHelper.h"

// Defined here rather than in the header, so that the RowOf template can log without every user of
// the header including the debug and enum-name headers.
void SkillModel::LogMissingRow(::SkillType type) {
  engine::Debug::LogError("Skill model " + engine::EnumToString(type) + " has no level row of its kind");
}

// Takes the key of the first entry in the current units as the unit id. With no units the id is 0,
// and the stat lookup still runs with it.
float SkillModel::FirstUnitDamage() {
  const auto& units = Player::CurrentUser().CurrentUnits;
  int firstUnit = units.empty() ? 0 : units.begin()->first;
  return StatHelper::GetFinalStatValue(firstUnit, StatType::Damage);
}

FreezeSkillModel::FreezeSkillModel(::SkillType type, const SkillModelData& data) : SkillModel(type) {
  // A failed cast skips the whole block, so the numbers are either all taken from the row or all
  // left at 0.
  if (const auto* row = RowOf<FreezeSkillDataConfigItem>(data, type)) {
    FreezeDuration = row->freezeDuration;
    _freezeDamagePercent = row->freezeDamagePercent;
    // The percent is a plain factor, not divided by 100: unit damage 200 with 1.5 in the row gives
    // 300.
    FreezeDamage = FirstUnitDamage() * row->freezeDamagePercent;
  }
}

MeteorSkillModel::MeteorSkillModel(::SkillType type, const SkillModelData& data) : SkillModel(type) {
  if (const auto* row = RowOf<MeteorSkillDataConfigItem>(data, type)) {
    MeteorDamage = FirstUnitDamage() * row->meteorDamagePercent;
    // With the count left at 0 the meteor strategy's loop does not run, so a missing row means no
    // meteors.
    MeteorCount = row->meteorCount;
    MeteorRange = row->meteorRange;
    MeteorHitRate = row->meteorHitRate;
    MeteorHitDelay = row->meteorHitDelay;
    _meteorDamagePercent = row->meteorDamagePercent;
  }
}

MoraleSkillModel::MoraleSkillModel(::SkillType type, const SkillModelData& data) : SkillModel(type) {
  if (const auto* row = RowOf<MoraleSkillDataConfigItem>(data, type)) MoraleScalePercent = row->moraleScalePercent;
}

BuffSkillModel::BuffSkillModel(::SkillType type, const SkillModelData& data) : SkillModel(type) {
  if (const auto* row = RowOf<BuffSkillDataConfigItem>(data, type)) BuffScalePercent = row->buffScalePercent;
}

DecoySkillModel::DecoySkillModel(::SkillType type, const SkillModelData& data) : SkillModel(type) {
  // Copied unscaled: the decoy strategy passes this share on to the spawn call and no hit points
  // are worked out here.
  if (const auto* row = RowOf<DecoySkillDataConfigItem>(data, type)) DecoyHealthPercent = row->decoyHealthPercent;
}

RecoverSkillModel::RecoverSkillModel(::SkillType type, const SkillModelData& data) : SkillModel(type) {
  if (const auto* row = RowOf<RecoverSkillDataConfigItem>(data, type)) RecoverPercent = row->recoverPercent;
}

PushSkillModel::PushSkillModel(::SkillType type, const SkillModelData& data) : SkillModel(type) {
  if (const auto* row = RowOf<PushSkillDataConfigItem>(data, type)) {
    PushDistance = row->pushDistance;
    PushDuration = row->pushDuration;
    PushDamage = FirstUnitDamage() * row->pushDamagePercent;
    _pushDamagePercent = row->pushDamagePercent;
  }
}

ShockSkillModel::ShockSkillModel(::SkillType type, const SkillModelData& data) : SkillModel(type) {
  if (const auto* row = RowOf<ShockSkillDataConfigItem>(data, type)) {
    ShockDamagePercent = row->shockDamagePercent;
    ShockRange = row->shockRange;
  }
}
