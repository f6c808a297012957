#include <gtest/gtest.h>

#include "RecordRulesSupport.h"
#include "core/Utilities/Constants/NT.h"
#include "rules/Quest/QuestHelper.h"

using namespace rules_test;

namespace {

constexpr int RefilledPack = 4;  // the shipped ad-funded pack, 3 claims a day
constexpr int ZombieMode = 4101;
constexpr int BossMode = 4103;

// A new player who has used up today's claims, spins and counters, with the store and dungeon entries created.
void UsedUpDay(UserInfo& u) {
  u.InitNewPlayer();
  u.StorePackSaveData.Set(RefilledPack, StorePackData(0, false));
  u.StorePackSaveData.Set(1, StorePackData(0, false));
  u.DungeonAdsSaveData.Set(BossMode, DungeonAdsData(0));
  u.DungeonAdsSaveData.Set(ZombieMode, DungeonAdsData(0));
  u.AddResource(ResourceID::ZombieKey, 1, false);
  u.AddResource(ResourceID::BossKey, 5, false);
  u.NotifyPerDay = 2;
  u.UpgradeAdsFoodCurrentDay = 3;
  u.UpgradeAdsHpCurrentDay = 1;
}

}  // namespace

TEST(DailyReset, TheFirstCheckOfANewPlayerRunsTheWholeReset) {
  World w;
  LoadWithShippedQuests(w);
  UserInfo& u = w.User();
  UsedUpDay(u);
  PostCounter newDay{std::string(NT::NewDayReset)};

  Player::Instance().CheckResetDaily();

  ASSERT_EQ(u.ListQuestDaily.size(), 5u);
  EXPECT_EQ(u.ListQuestDaily[0], 9);  // no quest done yet: the first-game quest leads
  EXPECT_EQ(u.CurrentQuest, QuestHelper::GetDailyQuestData(u.ListQuestDaily[0]));
  EXPECT_EQ(u.StorePackSaveData.Find(RefilledPack)->adsCountRemain, 3);
  EXPECT_EQ(u.StorePackSaveData.Find(1)->adsCountRemain, 0);
  EXPECT_EQ(u.DungeonAdsSaveData.Find(BossMode)->adsCountRemain, 1);
  EXPECT_EQ(u.DungeonAdsSaveData.Find(ZombieMode)->adsCountRemain, 2);
  EXPECT_EQ(u.GetResource(ResourceID::ZombieKey), 3);  // topped up to the daily keys
  EXPECT_EQ(u.GetResource(ResourceID::BossKey), 5);    // more than the daily keys stay
  EXPECT_EQ(u.GetResource(ResourceID::LegendKey), 0);  // no entry yet: the dungeon was never opened
  EXPECT_EQ(u.luckyWheelData, LuckyWheelData(1, 1, 0));
  EXPECT_EQ(u.NotifyPerDay, 0);
  EXPECT_EQ(u.UpgradeAdsFoodCurrentDay, 0);
  EXPECT_EQ(u.UpgradeAdsHpCurrentDay, 0);
  EXPECT_EQ(newDay.count, 1);
  EXPECT_EQ(u.LastLogin, GameSeconds());
}

TEST(DailyReset, ASecondCheckOnTheSameDayOnlyMovesLastLogin) {
  World w;
  LoadWithShippedQuests(w);
  UserInfo& u = w.User();
  UsedUpDay(u);
  u.ProcessData();
  // The day goes on: a quest counts, a claim, a spin and a reminder are used.
  u.CurrentQuest.progress = 1;
  u.StorePackSaveData.Find(RefilledPack)->adsCountRemain = 1;
  u.luckyWheelData->freeSpinNumber = 0;
  u.NotifyPerDay = 1;
  PostCounter newDay{std::string(NT::NewDayReset)};
  const std::int64_t noon = GameSeconds();
  SetGameSeconds(noon - noon % DaySeconds + DaySeconds - 1);  // 23:59:59
  Json before = DeviceJsonWithout(u, {"21"});

  u.ProcessData();

  EXPECT_EQ(DeviceJsonWithout(u, {"21"}), before);
  EXPECT_EQ(u.LastLogin, GameSeconds());
  EXPECT_EQ(newDay.count, 0);
}

TEST(DailyReset, AnyOtherDayNumberRunsTheResetAgainAClockSetBackAsWell) {
  struct Case {
    std::int64_t fromNoon;
    bool reset;
  };
  const Case cases[] = {
      {12 * 3600 - 1, false},  // 23:59:59 the same day
      {12 * 3600, true},       // midnight
      {-12 * 3600, false},     // 00:00:00 the same day
      {-12 * 3600 - 1, true},  // the clock set back into the day before
      {3 * DaySeconds, true},
  };
  for (const Case& c : cases) {
    World w;
    LoadWithShippedQuests(w);
    UserInfo& u = w.User();
    UsedUpDay(u);
    u.ProcessData();
    const std::int64_t noon = GameSeconds();
    u.NotifyPerDay = 1;
    u.StorePackSaveData.Find(RefilledPack)->adsCountRemain = 0;
    PostCounter newDay{std::string(NT::NewDayReset)};
    SetGameSeconds(noon + c.fromNoon);

    u.ProcessData();

    EXPECT_EQ(newDay.count, c.reset ? 1 : 0) << c.fromNoon;
    EXPECT_EQ(u.NotifyPerDay, c.reset ? 0 : 1) << c.fromNoon;
    EXPECT_EQ(u.StorePackSaveData.Find(RefilledPack)->adsCountRemain, c.reset ? 3 : 0) << c.fromNoon;
    EXPECT_EQ(u.LastLogin, noon + c.fromNoon);
  }
}

TEST(DailyReset, AnAdPackUnderAnotherIdIsNeverRefilled) {
  World w;
  w.Edit<ShopConfig>([](Json& shop) {
    for (Json& pack : shop["items"])
      if (pack["id"] == RefilledPack) pack["id"] = 7;
  });
  LoadWithShippedQuests(w);
  UserInfo& u = w.User();
  u.InitNewPlayer();
  u.InitAdsPackData();
  ASSERT_EQ(Entries(u.StorePackSaveData), (std::vector<std::pair<int, StorePackData>>{{7, StorePackData(3, false)}}));
  for (int claim = 0; claim < 3; ++claim) u.HandleAds(7);
  u.ProcessData();
  EXPECT_EQ(u.StorePackSaveData.Find(7)->adsCountRemain, 0);
}
