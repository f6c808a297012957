/*
 * Reads the unit stat rows and answers lookups by unit id. The single-value getters all go through
 * GetUnitStatData, so a unit without a row reads as 0 and, where rows share an id, the first one
 * counts. The stat map is built from the same per-stat getter, so the row is looked up again for
 * each of its entries.
 */
#include "rules/GameData/UnitStatConfig.h"

float UnitStatData::GetStat(StatType statType) const {
  switch (statType) {
    case StatType::Hp:
      return hp;
    case StatType::Damage:
      return damage;
    case StatType::AtkSpeed:
      return atkSpeed;
    case StatType::AtkRange:
      return atkRange;
    case StatType::MoveSpeed:
      return moveSpeed;
    case StatType::MeleeAtkRange:
      return meleeAtkRange;
    case StatType::CompensateRange:
      return compensateRange;
    default:
      // Stats the row has no field for end here, which lets GetBaseUnitStat ask for any StatType
      // without checking first.
      return 0;
  }
}

UnitStatData UnitStatData::Read(const TableReader& r) {
  UnitStatData d;
  d.unitId = r.Int("unitId");
  d.visualId = r.Int("visualId");
  d.hp = r.Float("hp");
  d.damage = r.Float("damage");
  d.atkSpeed = r.Float("atkSpeed");
  d.atkRange = r.Float("atkRange");
  d.moveSpeed = r.Float("moveSpeed");
  d.meleeAtkRange = r.Float("meleeAtkRange");
  d.compensateRange = r.Float("compensateRange");
  d.dropGold = r.Int("dropGold");
  d.costFood = r.Int("costFood");
  d.projectileId = r.Int("projectileId");
  d.unlockValue = r.Long("unlockValue");
  d.visualSize = r.Float("visualSize");
  return d;
}

const UnitStatData* UnitStatConfig::GetUnitStatData(int unitId) const {
  return FirstOrNull(items, [&](const UnitStatData& d) { return d.unitId == unitId; });
}

// A result of 0 can mean a free unit or a missing row; GetUnitStatData tells the two apart. The
// quest formulas divide by this cost and turn a zero divisor into a required amount of 1.
int UnitStatConfig::GetCostFood(int unitId) const {
  auto* d = GetUnitStatData(unitId);
  return d ? d->costFood : 0;
}

int UnitStatConfig::GetDropGold(int unitId) const {
  auto* d = GetUnitStatData(unitId);
  return d ? d->dropGold : 0;
}

int UnitStatConfig::GetVisualId(int unitId) const {
  auto* d = GetUnitStatData(unitId);
  return d ? d->visualId : 0;
}

int UnitStatConfig::GetProjectileId(int unitId) const {
  auto* d = GetUnitStatData(unitId);
  return d ? d->projectileId : 0;
}

std::int64_t UnitStatConfig::GetUnlockData(int unitId) const {
  auto* d = GetUnitStatData(unitId);
  return d ? d->unlockValue : 0;
}

float UnitStatConfig::GetVisualSize(int unitId) const {
  auto* d = GetUnitStatData(unitId);
  return d ? d->visualSize : 0;
}

float UnitStatConfig::GetStatByUnitId(int unitId, StatType statType) const {
  auto* d = GetUnitStatData(unitId);
  return d ? d->GetStat(statType) : 0;
}

engine::OrderedMap<StatType, float> UnitStatConfig::GetBaseUnitStat(int unitId) const {
  engine::OrderedMap<StatType, float> stats;
  // The loop follows the name table of StatType, so a stat left out of that table would be absent
  // from the map instead of 0.
  for (auto& [type, name] : engine::EnumNames<StatType>::values) stats.Set(type, GetStatByUnitId(unitId, type));
  return stats;
}
