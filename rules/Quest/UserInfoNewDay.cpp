#include "core/Data/UserInfo.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "rules/Quest/QuestHelper.h"

namespace {
// Pack whose free ad claims the daily reset refills.
constexpr int DailyRefilledAdsPackId = 4;
}  // namespace

// On a new day: draws the day's quests and refills the daily allowances.
void UserInfo::ProcessData() {
  DateTime now = TimeManager::Now();
  std::int64_t today = TimeConstant::TotalDay(now);
  std::int64_t last = TimeConstant::TotalDay(TimeConstant::ToDateTime(LastLogin));
  if (today != last) {
    ListQuestDaily = QuestHelper::GenDailyQuest();
    CurrentQuest = QuestHelper::GetFirstDailyQuest(ListQuestDaily);
    if (StorePackSaveData.Contains(DailyRefilledAdsPackId)) ResetAdsPackData(DailyRefilledAdsPackId);
    // A copy of the keys: the refill must not depend on the map staying unchanged while it runs.
    for (int modeId : DungeonAdsSaveData.Keys()) ResetDungeonDailyData(modeId);
    ResetLuckyWheelData();
    NotifyPerDay = 0;
    UpgradeAdsFoodCurrentDay = 0;
    UpgradeAdsHpCurrentDay = 0;
    NotificationCenter::Instance().Post(NT::NewDayReset);
  }
  LastLogin = TimeConstant::TotalSecond(now);
}
