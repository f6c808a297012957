#pragma once
#include <cstdint>
#include <vector>

#include "core/Data/ResourceData.h"
#include "engine/core/OrderedMap.h"
#include "rules/GameData/BaseConfig.h"

struct SkillCommonConfigItem {
  // Copies needed at each skill level (cumulative).
  std::vector<int> fragmentRequired;
  ResourceData costGacha_1;
  ResourceData costGacha_10;

  static SkillCommonConfigItem Read(const TableReader& r);
};

// The rewards of skipping one age of a timeline.
struct SkillResourceConfigItem {
  int age = 0;
  std::vector<ResourceData> resourceData;

  static SkillResourceConfigItem Read(const TableReader& r);
};

struct SkillResourceConfig {
  int timeline = 0;
  // Position n-1 belongs to age n; lookups use the position, not `age`.
  std::vector<SkillResourceConfigItem> configItems;

  static SkillResourceConfig Read(const TableReader& r);
};

class SkillCommonConfig : public BaseConfig<SkillCommonConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.SkillCommonConfig";

  std::vector<SkillResourceConfig> skillResourceConfigs;

  // Rewards of the given age and every later age of the timeline, summed per resource.
  engine::OrderedMap<ResourceID, std::int64_t> GetSkipRewardData(int timeline, int age) const;
  // Copies of the non-empty rewards of that age only; throws std::out_of_range when the age has no entry.
  std::vector<ResourceData> GetRewardData(int timeline, int age) const;

 protected:
  void ReadMore(const TableReader& root) override;
};
