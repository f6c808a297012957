#pragma once
#include <vector>

#include "rules/GameData/BaseConfig.h"

// One timed spawn of an enemy schedule.
struct SpawnElement {
  float time = 0;
  int unitId = 0;
  int count = 0;
  // 0 = no wave, -1 = the final wave, n > 0 = wave n.
  int waveIndex = 0;

  static SpawnElement Read(const TableReader& r);
};

// One schedule; `age` is the key its battle looks it up with.
struct SpawnData {
  int age = 0;
  std::vector<SpawnElement> SpawnElements;

  static SpawnData Read(const TableReader& r);
};

// The four schedule tables share the row layout and these lookups.
class SpawnScheduleTable : public BaseConfig<SpawnData> {
 protected:
  // Elements of the first schedule with that age; nullptr when there is none. Readers copy before changing.
  const std::vector<SpawnElement>* FirstSchedule(int age) const;
  // Sum of `count` over every element of every schedule with that age.
  int SumCounts(int age) const;
};

// Campaign schedules, keyed by the enemy age's ageId.
class SpawnConfig : public SpawnScheduleTable {
 public:
  static constexpr const char* AssetKey = "GameData.SpawnConfig";
  const std::vector<SpawnElement>* GetCurrentSpawnElement(int ageId) const { return FirstSchedule(ageId); }
};

// Zombie dungeon schedules, keyed by the dungeon age index.
class ZombieSpawnConfig : public SpawnScheduleTable {
 public:
  static constexpr const char* AssetKey = "GameData.ZombieSpawnConfig";
  const std::vector<SpawnElement>* GetSpawnElements(int age) const { return FirstSchedule(age); }
  int GetZombieNumber(int age) const { return SumCounts(age); }
};

// Legend dungeon schedules, keyed by the dungeon age index.
class LegendSpawnConfig : public SpawnScheduleTable {
 public:
  static constexpr const char* AssetKey = "GameData.LegendSpawnConfig";
  const std::vector<SpawnElement>* GetSpawnElements(int age) const { return FirstSchedule(age); }
  int GetLegendNumber(int age) const { return SumCounts(age); }
};

// Monster-event schedules, keyed by the event's enemy age index.
class MonsterSpawnConfig : public SpawnScheduleTable {
 public:
  static constexpr const char* AssetKey = "GameData.MonsterSpawnConfig";
  const std::vector<SpawnElement>* GetCurrentSpawnElement(int age) const { return FirstSchedule(age); }
};
