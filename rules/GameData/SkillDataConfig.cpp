/*
 * Parses one level row for each skill type and creates the table object that matches a SkillType.
 * The Read functions here are called by SkillDataConfig<T>::Read, which runs them per element of
 * the items array and then adds the level. A missing or wrongly typed field throws a TableError
 * from the reader, so no half-filled row is returned.
 */
#include "rules/GameData/SkillDataConfig.h"

// Like the other row readers here, this leaves skillLevel at 0; SkillDataConfig<T>::Read sets it
// afterwards for all types.
FreezeSkillDataConfigItem FreezeSkillDataConfigItem::Read(const TableReader& r) {
  FreezeSkillDataConfigItem d;
  d.freezeDamagePercent = r.Float("freezeDamagePercent");
  d.freezeDuration = r.Float("freezeDuration");
  return d;
}

MeteorSkillDataConfigItem MeteorSkillDataConfigItem::Read(const TableReader& r) {
  MeteorSkillDataConfigItem d;
  d.meteorCount = r.Int("meteorCount");
  d.meteorDamagePercent = r.Float("meteorDamagePercent");
  d.meteorRange = r.Float("meteorRange");
  d.meteorHitRate = r.Float("meteorHitRate");
  // Read as an integer, so a fractional number of milliseconds in the table is rejected rather
  // than rounded.
  d.meteorHitDelay = r.Int("meteorHitDelay");
  return d;
}

MoraleSkillDataConfigItem MoraleSkillDataConfigItem::Read(const TableReader& r) {
  MoraleSkillDataConfigItem d;
  d.moraleScalePercent = r.Float("moraleScalePercent");
  return d;
}

BuffSkillDataConfigItem BuffSkillDataConfigItem::Read(const TableReader& r) {
  BuffSkillDataConfigItem d;
  d.buffScalePercent = r.Float("buffScalePercent");
  return d;
}

DecoySkillDataConfigItem DecoySkillDataConfigItem::Read(const TableReader& r) {
  DecoySkillDataConfigItem d;
  d.decoyHealthPercent = r.Float("decoyHealthPercent");
  return d;
}

RecoverSkillDataConfigItem RecoverSkillDataConfigItem::Read(const TableReader& r) {
  RecoverSkillDataConfigItem d;
  d.recoverPercent = r.Float("recoverPercent");
  return d;
}

PushSkillDataConfigItem PushSkillDataConfigItem::Read(const TableReader& r) {
  PushSkillDataConfigItem d;
  d.pushDistance = r.Float("pushDistance");
  d.pushDuration = r.Float("pushDuration");
  d.pushDamagePercent = r.Float("pushDamagePercent");
  return d;
}

ShockSkillDataConfigItem ShockSkillDataConfigItem::Read(const TableReader& r) {
  ShockSkillDataConfigItem d;
  d.shockDamagePercent = r.Float("shockDamagePercent");
  d.shockRange = r.Float("shockRange");
  return d;
}

// Picks the concrete class for a type. The result holds no rows until its Read is called. A new
// skill type needs a case here as well as its own row and table classes.
std::unique_ptr<ISkillDataConfig> CreateSkillDataConfig(SkillType type) {
  switch (type) {
    case SkillType::Freeze:
      return std::make_unique<FreezeSkillDataConfig>();
    case SkillType::Meteor:
      return std::make_unique<MeteorSkillDataConfig>();
    case SkillType::Morale:
      return std::make_unique<MoraleSkillDataConfig>();
    case SkillType::Buff:
      return std::make_unique<BuffSkillDataConfig>();
    case SkillType::Decoy:
      return std::make_unique<DecoySkillDataConfig>();
    case SkillType::Recover:
      return std::make_unique<RecoverSkillDataConfig>();
    case SkillType::Push:
      return std::make_unique<PushSkillDataConfig>();
    case SkillType::Shock:
      return std::make_unique<ShockSkillDataConfig>();
  }
  // Reached only for a value without a case above, so callers must be ready for a null pointer.
  return nullptr;
}
