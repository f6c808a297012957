/*
 * Turns rows of the dungeon table into nested records, where a mode holds its stages and a stage
 * holds its units and reward. Each Read passes inner objects or row lists to the Read of the inner
 * type.
 */
#include "rules/GameData/DungeonConfig.h"

DungeonAgeDetail DungeonAgeDetail::Read(const TableReader& r) {
  // Values go to the fields by position, so this order must follow the declaration.
  return {r.Int("firstUnit"), r.Int("secondUnit"), r.Int("thirdUnit")};
}

DungeonAgeData DungeonAgeData::Read(const TableReader& r) {
  DungeonAgeData d;
  d.age = r.Int("age");
  d.bgId = r.Int("bgId");
  d.baseId = r.Int("baseId");
  d.baseLevel = r.Int("baseLevel");
  d.foodLevel = r.Int("foodLevel");
  d.playerUnit = DungeonAgeDetail::Read(r.Object("playerUnit"));
  d.rewardData = r.Resource("rewardData");
  return d;
}

// The pointer refers into modeData and is valid only while that vector is unchanged.
const ResourceData* DungeonModeData::GetRewardDataByAge(int age) const {
  auto* stage = FirstOrNull(modeData, [&](const DungeonAgeData& d) { return d.age == age; });
  return stage ? &stage->rewardData : nullptr;
}

DungeonModeData DungeonModeData::Read(const TableReader& r) {
  DungeonModeData d;
  d.dungeonModeId = r.Int("dungeonModeId");
  d.dailyResData = r.Resource("dailyResData");
  d.freeAdsNumber = r.Int("freeAdsNumber");
  d.modeData = r.Rows("modeData", &DungeonAgeData::Read);
  return d;
}
