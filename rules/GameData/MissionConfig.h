#pragma once
#include <vector>

#include "core/Data/Difficult.h"
#include "core/Data/ResourceData.h"
#include "rules/GameData/BaseConfig.h"

// Value records: callers get copies.
struct MissionNameData {
  int nameId = 0;

  static MissionNameData Read(const TableReader& r) { return {r.Int("nameId")}; }
};

struct MissionInfo {
  Difficult difficult = Difficult::None;
  float appearanceRate = 0;
  // Success chance in percent contributed by each hero sent.
  float ratioSuccess = 0;
  float durationInHours = 0;
  std::vector<ResourceData> resourcesData;

  // The reward at a drawn index; none ("no reward") for an index outside the list, such as the index drawn for a
  // mission without rewards.
  const ResourceData* GetRewardByIndex(int rewardIndex) const {
    if (rewardIndex < 0 || static_cast<std::size_t>(rewardIndex) >= resourcesData.size()) return nullptr;
    return &resourcesData[static_cast<std::size_t>(rewardIndex)];
  }

  static MissionInfo Read(const TableReader& r) {
    return {r.Enum<Difficult>("difficult"), r.Float("appearanceRate"), r.Float("ratioSuccess"),
            r.Float("durationInHours"), r.Resources("resourcesData")};
  }
};

struct MissionData {
  std::vector<MissionNameData> missionsNameData;
  // One entry per difficulty.
  std::vector<MissionInfo> missionInfos;

  static MissionData Read(const TableReader& r) {
    return {r.Rows("missionsNameData", &MissionNameData::Read), r.Rows("missionInfos", &MissionInfo::Read)};
  }
};

// Only the first row is read; the draws over it live on ConfigDataManager.
class MissionConfig : public BaseConfig<MissionData> {
 public:
  static constexpr const char* AssetKey = "GameData.MissionConfig";
};
