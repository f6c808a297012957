#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/GameData/AgeData.h"
#include "rules/GameData/BaseConfig.h"

// Enemy base hit points of an age, before the timeline multiplier.
struct EnemyTowerHpConfig {
  int ageId = 0;
  int enemyHp = 0;

  static EnemyTowerHpConfig Read(const TableReader& r);
};

// One timeline: the ids of its up to six ages (not positive = no such age).
struct TimelineScaleData {
  int timeline = 0;
  int ageBaseId1 = 0;
  int ageBaseId2 = 0;
  int ageBaseId3 = 0;
  int ageBaseId4 = 0;
  int ageBaseId5 = 0;
  int ageBaseId6 = 0;
  int numberAgeInTimeline = 0;

  // Index 1 to 5 gives that age; every other index (6, 0, negative, above 6) gives the sixth.
  int GetAgeId(int ageIndex) const;
  // Number of positive age ids; gaps are not detected.
  int SumTotalAge() const;
  std::array<int, 6> AgeIds() const;
  static TimelineScaleData Read(const TableReader& r);
};

class TimelineConfig : public BaseConfig<AgeData> {
 public:
  static constexpr const char* AssetKey = "GameData.TimelineConfig";

  std::vector<EnemyTowerHpConfig> EnemyTowerHpConfigs;
  std::vector<TimelineScaleData> timelineScaleData;  // JSON "TimelineScaleData"

  const TimelineScaleData* GetTimelineData(int timeline) const;
  // -1 when the timeline has no row.
  int GetAgeId(int timeline, int ageIndex) const;
  const AgeData* GetAgeById(int ageId) const;
  const AgeData* GetAgeData(int timeline, int ageIndex) const;
  std::vector<const AgeData*> GetAllAge(int timeline) const;
  // Timeline of the last row, whether or not the rows are sorted; 0 for an empty table.
  int GetMaxTimeline() const;
  std::int64_t GetEnemyHp(int timeline, int ageIndex) const;
  // Empty text when no age has that id.
  std::string GetAmbienceId(int ageId) const;
  void Convert();

 protected:
  void ReadMore(const TableReader& root) override;
};
