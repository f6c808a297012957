/*
 * Renews one dungeon mode's daily resource and free ads; the balance is only ever raised, so 5
 * held against a daily 2 stays 5, while the ad count is overwritten.
 */
#include "core/Data/UserInfo.h"
#include "rules/GameData/DesignTableOf.h"

void UserInfo::ResetDungeonDailyData(int modeId) {
  DungeonAdsData* entry = DungeonAdsSaveData.Find(modeId);
  const DungeonModeData* row = FirstOrNull(DesignTableOf<DungeonConfig>().items,
                                           [&](const DungeonModeData& d) { return d.dungeonModeId == modeId; });
  if (!entry || !row) return;
  if (GetResource(row->dailyResData.resourceType) < row->dailyResData.value)
    SetResource(row->dailyResData.resourceType, row->dailyResData.value);
  entry->adsCountRemain = row->freeAdsNumber;
}
