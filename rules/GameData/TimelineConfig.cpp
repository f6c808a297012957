/*
 * Maps a timeline and an age position to an age id, and from there to the age's data and the enemy
 * tower's health. Each timeline row holds six age id slots; GetAgeId picks one, and the other
 * lookups search their tables with that id. Missing rows give -1, nullptr, 0 or an empty result
 * instead of an exception. Convert works on loaded rows, so it has to run after the table was
 * read.
 */
#include "rules/GameData/TimelineConfig.h"

#include <cmath>
#include <cstdint>

#include "rules/Stat/StatHelper.h"

EnemyTowerHpConfig EnemyTowerHpConfig::Read(const TableReader& r) { return {r.Int("ageId"), r.Int("enemyHp")}; }

// Slot order is age order, which GetAllAge relies on for its result.
std::array<int, 6> TimelineScaleData::AgeIds() const {
  return {ageBaseId1, ageBaseId2, ageBaseId3, ageBaseId4, ageBaseId5, ageBaseId6};
}

int TimelineScaleData::GetAgeId(int ageIndex) const {
  switch (ageIndex) {
    case 1:
      return ageBaseId1;
    case 2:
      return ageBaseId2;
    case 3:
      return ageBaseId3;
    case 4:
      return ageBaseId4;
    case 5:
      return ageBaseId5;
    // Covers slot 6 and every number outside 1 to 5, so 0 or 9 also gives the sixth id.
    default:
      return ageBaseId6;
  }
}

int TimelineScaleData::SumTotalAge() const {
  int count = 0;
  for (int id : AgeIds())
    if (id > 0) ++count;
  return count;
}

TimelineScaleData TimelineScaleData::Read(const TableReader& r) {
  TimelineScaleData d;
  d.timeline = r.Int("timeline");
  d.ageBaseId1 = r.Int("ageBaseId1");
  d.ageBaseId2 = r.Int("ageBaseId2");
  d.ageBaseId3 = r.Int("ageBaseId3");
  d.ageBaseId4 = r.Int("ageBaseId4");
  d.ageBaseId5 = r.Int("ageBaseId5");
  d.ageBaseId6 = r.Int("ageBaseId6");
  d.numberAgeInTimeline = r.Int("numberAgeInTimeline");
  return d;
}

void TimelineConfig::ReadMore(const TableReader& root) {
  EnemyTowerHpConfigs = root.Rows("EnemyTowerHpConfigs", &EnemyTowerHpConfig::Read);
  // This key starts with a capital letter, unlike the member, and member names are matched
  // exactly.
  timelineScaleData = root.Rows("TimelineScaleData", &TimelineScaleData::Read);
}

const TimelineScaleData* TimelineConfig::GetTimelineData(int timeline) const {
  return FirstOrNull(timelineScaleData, [&](const TimelineScaleData& d) { return d.timeline == timeline; });
}

int TimelineConfig::GetAgeId(int timeline, int ageIndex) const {
  auto* row = GetTimelineData(timeline);
  return row ? row->GetAgeId(ageIndex) : -1;
}

const AgeData* TimelineConfig::GetAgeById(int ageId) const {
  return FirstOrNull(items, [&](const AgeData& a) { return a.ageId == ageId; });
}

const AgeData* TimelineConfig::GetAgeData(int timeline, int ageIndex) const {
  auto* row = GetTimelineData(timeline);
  return row ? GetAgeById(row->GetAgeId(ageIndex)) : nullptr;
}

std::vector<const AgeData*> TimelineConfig::GetAllAge(int timeline) const {
  std::vector<const AgeData*> ages;
  auto* row = GetTimelineData(timeline);
  if (!row) return ages;
  // Slots without matching age data are skipped, so a position in the result equals age index - 1
  // only when no earlier slot was dropped.
  for (int id : row->AgeIds())
    if (auto* age = GetAgeById(id)) ages.push_back(age);
  return ages;
}

// Takes the last row instead of searching for the largest number, so the table must list timelines
// in ascending order.
int TimelineConfig::GetMaxTimeline() const { return timelineScaleData.empty() ? 0 : timelineScaleData.back().timeline; }

// Scales the tower's base health by the timeline's enemy multiplier. An unknown timeline searches
// for id -1, and no matching tower means 0. The product is a float, so large values are rounded to
// about seven significant digits.
std::int64_t TimelineConfig::GetEnemyHp(int timeline, int ageIndex) const {
  int ageId = GetAgeId(timeline, ageIndex);
  auto* tower = FirstOrNull(EnemyTowerHpConfigs, [&](const EnemyTowerHpConfig& t) { return t.ageId == ageId; });
  if (!tower) return 0;
  float hp = static_cast<float>(tower->enemyHp) * StatHelper::GetMultiplierStatEnemy(timeline);
  // Truncation toward zero; guarded, since a float past the 64-bit range has no integer value.
  constexpr float kLimit = 9.2e18f;
  // NaN has to be tested first, because both comparisons below are false for it and it would reach
  // the cast.
  if (std::isnan(hp)) return 0;
  // The limit lies just below 2^63, about 9.22e18, so whatever passes both checks fits the 64-bit
  // result.
  if (hp >= kLimit) return INT64_MAX;
  if (hp <= -kLimit) return INT64_MIN;
  return static_cast<std::int64_t>(hp);
}

std::string TimelineConfig::GetAmbienceId(int ageId) const {
  auto* age = GetAgeById(ageId);
  return age ? age->ambienceId : std::string();
}

void TimelineConfig::Convert() {
  // Replaces the number read from the table with the count of used slots, so the two cannot
  // disagree; running it again changes nothing.
  for (auto& row : timelineScaleData) row.numberAgeInTimeline = row.SumTotalAge();
}
