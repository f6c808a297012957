#pragma once
#include <cstdint>

#include "core/Data/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "rules/GameData/BaseConfig.h"

// Base stats, prices and visuals of one unit, hero, boss or base.
struct UnitStatData {
  int unitId = 0;
  int visualId = 0;
  float hp = 0;
  float damage = 0;
  float atkSpeed = 0;
  float atkRange = 0;
  float moveSpeed = 0;
  float meleeAtkRange = 0;
  float compensateRange = 0;
  int dropGold = 0;
  int costFood = 0;
  int projectileId = 0;
  std::int64_t unlockValue = 0;
  float visualSize = 0;

  // The seven unit stats come from the row; every other stat is 0.
  float GetStat(StatType statType) const;
  static UnitStatData Read(const TableReader& r);
};

class UnitStatConfig : public BaseConfig<UnitStatData> {
 public:
  static constexpr const char* AssetKey = "GameData.UnitStatConfig";

  int GetCostFood(int unitId) const;
  int GetDropGold(int unitId) const;
  int GetVisualId(int unitId) const;
  int GetProjectileId(int unitId) const;
  std::int64_t GetUnlockData(int unitId) const;
  float GetVisualSize(int unitId) const;
  float GetStatByUnitId(int unitId, StatType statType) const;
  // A new map with all 23 stats, 0 for stats the row does not give (or when there is no row).
  engine::OrderedMap<StatType, float> GetBaseUnitStat(int unitId) const;
  const UnitStatData* GetUnitStatData(int unitId) const;
};
