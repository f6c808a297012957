/*
 * Tests the progress of the monster event: evolving the player's age, the limits of the enemy age,
 * upgrade queries, base ids and the reset. The event record holds the progress while the user
 * record holds the balances, so an evolution changes both and announces it through notifications.
 * Tests that edit a design table do so before World::Load. Values are moved away from their
 * starting state before an action, so that a reset or an unchanged record can be told apart.
 */
#include <gtest/gtest.h>

#include "RecordRulesSupport.h"
#include "core/Data/RecordTestSupport.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "rules/GameData/DesignTableOf.h"

using namespace rules_test;

namespace {

// Shipped event ages 1 to 4: line-ups 5000x1..5000x3 and bases 52000x / 53000x of age x, base levels 1, 3, 5, 7.
using LineUpEntries = std::vector<std::pair<int, bool>>;
// Computes the line-up from the age: age 2 gives 500021, 500022 and 500023. Only the first entry
// carries true.
LineUpEntries EventLineUp(int age) {
  int first = 500001 + 10 * age;
  return {{first, true}, {first + 1, false}, {first + 2, false}};
}

}  // namespace

TEST(MonsterEventEvolution, PaysTheAgeMovesToTheNextRowAndEmptiesTheEventCoins) {
  World w;
  // The price is set in gems so that paying it and emptying the event coins touch two different
  // resources, which the checks can tell apart.
  w.Edit<MonsterTimelineConfig>([](Json& t) { t["items"][0]["evolveData"] = Resource(ResourceID::Gem, 40); });
  w.Load();
  UserInfo& u = w.User();
  UserInfoEvent& e = w.Event();
  e.InitNewPlayer();
  e.curEnemyAgeIndex = 3;
  e.HighestEnemyAgeIndex = 4;
  e.CurFoodLevel = 7;
  e.CurBaseHpLevel = 9;
  u.AddResource(ResourceID::Gem, 100, false);
  u.AddResource(ResourceID::MonsterCoin, 777, false);
  // Both listeners start after the balances are filled, so they see only what the evolution posts.
  records_test::PostRecorder balances{std::string(NT::UpdateResource)};
  PostCounter enhanced{std::string(NT::UpdateEnhancedUI)};
  int callbacks = 0;

  e.EvolvePlayerState([&] { ++callbacks; });

  EXPECT_EQ(u.GetResource(ResourceID::Gem), 60);
  EXPECT_EQ(u.GetResource(ResourceID::MonsterCoin), 0);
  // The order matters: the payment comes first and carries the old balance of 100, then the
  // emptied coins are posted without an old value.
  ASSERT_EQ(balances.posts.size(), 2u);
  EXPECT_EQ(balances.posts[0].Get<int>(HashTableData::ResourceID), static_cast<int>(ResourceID::Gem));
  EXPECT_EQ(balances.posts[0].Get<std::int64_t>(HashTableData::PreValue), 100);
  EXPECT_EQ(balances.posts[1].Get<int>(HashTableData::ResourceID), static_cast<int>(ResourceID::MonsterCoin));
  EXPECT_FALSE(balances.posts[1].ContainsKey(HashTableData::PreValue));
  EXPECT_EQ(e.CurPlayerAgeIndex, 2);
  EXPECT_EQ(e.HighestEnemyAgeIndex, 1);
  EXPECT_EQ(e.curEnemyAgeIndex, 1);
  EXPECT_EQ(e.CurFoodLevel, 1);
  EXPECT_EQ(e.CurBaseHpLevel, 3);  // the new age's base level
  EXPECT_EQ(Entries(e.CurrentUnits), EventLineUp(2));
  EXPECT_EQ(enhanced.count, 1);
  EXPECT_EQ(callbacks, 1);
}

TEST(MonsterEventEvolution, AtTheLastAgeNothingHappens) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  UserInfoEvent& e = w.Event();
  // Age 4 is the last shipped row. The units are refreshed to match it before the snapshots, so
  // that any later difference comes from the evolution call.
  e.CurPlayerAgeIndex = 4;
  e.UpdateCurPlayerUnits();
  u.AddResource(ResourceID::MonsterCoin, 5000, false);
  const Json eventBefore = DeviceJsonWithout(e, {});
  const Json userBefore = DeviceJsonWithout(u, {});
  PostCounter balances{std::string(NT::UpdateResource)};
  int callbacks = 0;

  e.EvolvePlayerState([&] { ++callbacks; });

  EXPECT_EQ(DeviceJsonWithout(e, {}), eventBefore);
  EXPECT_EQ(DeviceJsonWithout(u, {}), userBefore);
  EXPECT_EQ(balances.count, 0);
  EXPECT_EQ(callbacks, 0);
}

TEST(MonsterEventEvolution, TheEnemyAgeAdvancesOnlyFromTheFrontLineBeforeTheLastRow) {
  struct Case {
    int highest;
    int current;
    bool can;
  };
  // The pair 4 and 4 fails because no row follows, and 3 and 2 fails because the current age is
  // behind the highest one reached.
  const Case cases[] = {{1, 1, true}, {3, 3, true}, {4, 4, false}, {3, 2, false}};
  World w;
  w.Load();
  UserInfoEvent& e = w.Event();
  for (const Case& c : cases) {
    e.HighestEnemyAgeIndex = c.highest;
    e.curEnemyAgeIndex = c.current;
    EXPECT_EQ(e.CanEvolveEnemyState(), c.can) << c.highest << " " << c.current;
  }
}

TEST(MonsterEventUpgrades, TheQueriesReadTheLevelsRowAndTheLastRowIsTheMaximum) {
  World w;
  w.Load();
  UserInfoEvent& e = w.Event();
  const auto& rows = DesignTableOf<UpgradeConfig>().items;
  // Level n reads rows[n - 1], so the list covers the first row, an inner row and the last one.
  for (int level : {1, 2, static_cast<int>(rows.size())}) {
    const auto& row = rows[static_cast<std::size_t>(level - 1)];
    const bool last = level == static_cast<int>(rows.size());
    e.CurFoodLevel = level;
    e.CurBaseHpLevel = level;
    float foodSpeed = 0;
    float baseHp = 0;
    ResourceData foodCost;
    ResourceData hpCost;
    // The return value only tells whether the level is the last. The value and the cost are filled
    // in either way, even at the maximum.
    EXPECT_EQ(e.IsMaxFoodProgression(foodSpeed, foodCost), last) << level;
    EXPECT_EQ(e.IsMaxBaseHpProgression(baseHp, hpCost), last) << level;
    EXPECT_EQ(foodSpeed, row.foodSpeed);
    EXPECT_EQ(foodCost, row.goldCostForFood);
    EXPECT_EQ(baseHp, static_cast<float>(row.playerHp));
    EXPECT_EQ(hpCost, row.goldCostForHp);
  }
}

TEST(MonsterEventBases, BaseIdsComeFromTheFirstRowOfTheAgeAndAreZeroWithoutOne) {
  World w;
  w.Edit<MonsterTimelineConfig>([](Json& t) {
    Json later = t["items"][1];  // a second row of age 2
    // The copy goes to the end with base ids 1 and 2, so a search that took the last row of age 2
    // would return those.
    later["playerUnit"]["baseId"] = 1;
    later["enemyUnit"]["baseId"] = 2;
    t["items"].push_back(later);
  });
  w.Load();
  UserInfoEvent& e = w.Event();
  e.CurPlayerAgeIndex = 2;
  e.curEnemyAgeIndex = 2;
  EXPECT_EQ(e.GetPlayerBaseId(), 520002);
  EXPECT_EQ(e.GetEnemyBaseId(), 530002);
  // Neither age 0 nor age 9 has a row, and both lookups answer 0 instead of failing.
  e.curEnemyAgeIndex = 0;  // before the session start
  e.CurPlayerAgeIndex = 9;
  EXPECT_EQ(e.GetEnemyBaseId(), 0);
  EXPECT_EQ(e.GetPlayerBaseId(), 0);
}

TEST(MonsterEventReset, TheProgressStartsOverAndQuestsAndTheCycleStay) {
  World w;
  w.Load();
  UserInfoEvent& e = w.Event();
  // Each progress value is moved off 1 first, so the ones read below must come from the reset.
  e.CurPlayerAgeIndex = 3;
  e.UpdateCurPlayerUnits();
  e.HighestEnemyAgeIndex = 4;
  e.curEnemyAgeIndex = 2;
  e.CurFoodLevel = 40;
  e.CurBaseHpLevel = 50;
  // The quest and the start stamp are set to recognisable values because the reset must keep them.
  e.CurrentQuests = {QuestData(101, QuestType::UnlockUnit2, 1, 1)};
  e.startEventStamp = 12345;

  e.ResetMonsterEvent();

  EXPECT_EQ(Entries(e.CurrentUnits), EventLineUp(1));
  EXPECT_EQ(e.CurPlayerAgeIndex, 1);
  EXPECT_EQ(e.HighestEnemyAgeIndex, 1);
  EXPECT_EQ(e.CurFoodLevel, 1);
  EXPECT_EQ(e.CurBaseHpLevel, 1);
  EXPECT_EQ(e.curEnemyAgeIndex, 1);  // the chosen age starts over with the highest one
  EXPECT_EQ(e.CurrentQuests, (std::vector<QuestData>{QuestData(101, QuestType::UnlockUnit2, 1, 1)}));
  EXPECT_EQ(e.startEventStamp, 12345);
}
