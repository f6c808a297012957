#pragma once
#include <vector>

#include "core/Data/ResourceData.h"
#include "rules/GameData/BaseConfig.h"

// The player's three fixed units of a dungeon age.
struct DungeonAgeDetail {
  int firstUnit = 0;
  int secondUnit = 0;
  int thirdUnit = 0;

  static DungeonAgeDetail Read(const TableReader& r);
};

// One age (stage) of a dungeon; age n is the row at position n-1.
struct DungeonAgeData {
  int age = 0;
  int bgId = 0;
  int baseId = 0;
  int baseLevel = 0;
  int foodLevel = 0;
  DungeonAgeDetail playerUnit;
  // Win reward; in the Boss dungeon its value is the number of equipment draws.
  ResourceData rewardData;

  static DungeonAgeData Read(const TableReader& r);
};

struct DungeonModeData {
  int dungeonModeId = 0;
  // The key resource and its daily amount.
  ResourceData dailyResData;
  int freeAdsNumber = 0;
  std::vector<DungeonAgeData> modeData;

  const ResourceData* GetRewardDataByAge(int age) const;
  static DungeonModeData Read(const TableReader& r);
};

// Read by position: row 0 Zombie, row 1 Legend, row 2 Boss.
class DungeonConfig : public BaseConfig<DungeonModeData> {
 public:
  static constexpr const char* AssetKey = "GameData.DungeonConfig";
};
