/*
 * Reads spawn schedules and finds them by age: one lookup takes the first match, the other adds up
 * all matches.
 */
#include "rules/GameData/SpawnConfigs.h"

SpawnElement SpawnElement::Read(const TableReader& r) {
  SpawnElement e;
  e.time = r.Float("time");
  e.unitId = r.Int("unitId");
  e.count = r.Int("count");
  e.waveIndex = r.Int("waveIndex");
  return e;
}

SpawnData SpawnData::Read(const TableReader& r) {
  SpawnData d;
  d.age = r.Int("age");
  d.SpawnElements = r.Rows("SpawnElements", &SpawnElement::Read);
  return d;
}

const std::vector<SpawnElement>* SpawnScheduleTable::FirstSchedule(int age) const {
  auto* schedule = FirstOrNull(items, [&](const SpawnData& d) { return d.age == age; });
  // Points into items, so it is valid only while those rows stay in place.
  return schedule ? &schedule->SpawnElements : nullptr;
}

int SpawnScheduleTable::SumCounts(int age) const {
  int total = 0;
  // Two schedules for age 3 with counts 4, 6 and 5 total 15; no match gives 0.
  for (const SpawnData& d : items)
    if (d.age == age)
      for (const SpawnElement& e : d.SpawnElements) total += e.count;
  return total;
}
