/*
 * Walks the player and enemy progress through ages and timelines, and through the stages and free
 * entries of the dungeons. Table edits come before Load, then the record is set to a chosen state,
 * one step is taken and the fields it touches are compared. Ages, timelines and stages count from
 * one, and an index of 0 means that nothing has been chosen yet. Several steps come as a pair,
 * where a Can... call answers first and the matching Evolve... call makes the change.
 */
#include <gtest/gtest.h>

#include "RulesWorld.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/StatHelper.h"
#include "rules/Store/StoreHelper.h"

using namespace rules_test;

namespace {

// The table's answer is dereferenced directly, so the timeline and age must exist in the loaded
// data.
const AgeData& Age(int timeline, int age) { return *DesignTableOf<TimelineConfig>().GetAgeData(timeline, age); }

// A talent record that turns one talent switch on (the shipped tree has no such node, so one is added).
void AddSwitchNode(World& w, StatType stat) {
  // Adding the stat's number to 900 gives each switch its own node id; a test that learns the node
  // has to build the id in the same way.
  w.Edit<TalentDataConfig>([&](Json& t) { t["items"].push_back(TalentNode(900 + static_cast<int>(stat), stat, {1})); });
}

void SetNumberOfAges(World& w, int timeline, int ages) {
  w.Edit<TimelineConfig>([&](Json& t) {
    for (Json& row : t["TimelineScaleData"])
      if (row["timeline"] == timeline) row["numberAgeInTimeline"] = ages;
  });
}

}  // namespace

// Winning below the highest opened age opens nothing, and neither does winning the timeline's last
// age. With six ages the answer at age 4 is still yes, but the step that follows is capped and
// leaves both indexes at 4.
TEST(TimelineEnemy, OnlyAWinAtTheHighestOpenedAgeOpensTheNextUpToAgeFour) {
  struct Case {
    int ages;  // ages in the timeline
    int highest;
    int current;
    bool opens;
    int highestAfter;
  };
  const Case cases[] = {
      {4, 3, 2, false, 3},  // a replay of a lower age
      {4, 3, 3, true, 4},
      {4, 4, 4, false, 4},
      {6, 4, 4, true, 4},  // the enemy age never passes four
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ages << " ages, highest " << c.highest << ", current " << c.current);
    World w;
    SetNumberOfAges(w, 1, c.ages);
    w.Load();
    w.User().HighestEnemyAgeIndex = c.highest;
    w.User().curEnemyAgeIndex = c.current;
    bool opens = w.User().CanEvolveEnemyState();
    EXPECT_EQ(opens, c.opens);
    // Called only after a positive answer, as the pair is meant to be used.
    if (opens) w.User().EvolveEnemyState();
    EXPECT_EQ(w.User().HighestEnemyAgeIndex, c.highestAfter);
    // The current age moves along only if the highest age really advanced, so the capped case
    // keeps its own.
    EXPECT_EQ(w.User().curEnemyAgeIndex, opens && c.highestAfter > c.highest ? c.highestAfter : c.current);
  }
}

TEST(TimelineEnemy, WinningTheLastAgeOpensTheTravelAlsoOnAReplay) {
  for (int highest : {3, 4}) {
    World w;
    w.Load();
    w.User().HighestEnemyAgeIndex = highest;
    w.User().curEnemyAgeIndex = 4;
    // The returned value is ignored because the side effect matters here: this query also sets
    // CanTravelTimeline when the current age is the timeline's last.
    w.User().CanEvolveEnemyState();
    EXPECT_TRUE(w.User().CanTravelTimeline);
  }
  World w;
  w.Load();
  w.User().HighestEnemyAgeIndex = 3;
  w.User().curEnemyAgeIndex = 3;
  w.User().CanEvolveEnemyState();
  // Age 3 of four is not the last, so the same call leaves the flag off.
  EXPECT_FALSE(w.User().CanTravelTimeline);
}

// Opening an enemy age arms the prompt only if it was last shown on an earlier day and the player
// has not rated yet. One day back is enough, and a rating blocks it regardless of the date.
TEST(TimelineEnemy, TheRatingPromptIsArmedOncePerDayUntilRated) {
  struct Case {
    int daysSinceShown;
    bool rated;
    bool armed;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, false, true}, Case{1, true, false}}) {
    World w;
    w.Load();
    w.User().dateShowRate = TimeManager::Now().AddDays(-c.daysSinceShown);
    w.User().storeRated = c.rated;
    w.User().curEnemyAgeIndex = 1;
    w.User().EvolveEnemyState();
    EXPECT_EQ(w.User().canShowRateUs, c.armed) << c.daysSinceShown << " " << c.rated;
  }
}

TEST(TimelineEnemy, TheArrowsStayInsideTheOpenedAges) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  u.HighestEnemyAgeIndex = 3;
  // With ages 1 to 3 open, the previous arrow needs a current age above 1 and the next arrow one
  // below 3. At 0 no age is chosen and both are off.
  const std::pair<int, std::pair<bool, bool>> cases[] = {
      {0, {false, false}}, {1, {false, true}}, {2, {true, true}}, {3, {true, false}}};
  for (const auto& [current, arrows] : cases) {
    u.curEnemyAgeIndex = current;
    EXPECT_EQ(u.CanPrevious(), arrows.first) << current;
    EXPECT_EQ(u.CanNext(), arrows.second) << current;
  }
}

TEST(TimelineEvolve, EvolvingPaysClearsCoinsAndResetsTheAge) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  // The starting values all differ from the expected ones, so a field that the step forgot to
  // reset would be noticed.
  u.SetResource(ResourceID::Coin, 5000);
  u.CurFoodLevel = 6;
  u.CurBaseHpLevel = 8;
  u.HighestEnemyAgeIndex = 2;
  u.curEnemyAgeIndex = 2;
  PostCounter enhanced("UpdateEnhancedUI");
  int callbacks = 0;
  u.EvolvePlayerState([&] { ++callbacks; });
  EXPECT_EQ(u.CurPlayerAgeIndex, 2);
  // The whole coin balance is dropped, not just the price, so savings do not carry over into the
  // next age.
  EXPECT_EQ(u.GetResource(ResourceID::Coin), 0);
  EXPECT_EQ(u.CurFoodLevel, 1);
  // The base level restarts at the value the new age defines in the table, which need not be 1
  // like the food level.
  EXPECT_EQ(u.CurBaseHpLevel, Age(1, 2).playerUnit.baseLevel);
  EXPECT_EQ(u.HighestEnemyAgeIndex, 1);
  EXPECT_EQ(u.curEnemyAgeIndex, 1);
  const DetailAge& lineUp = Age(1, 2).playerUnit;
  // The new age's line-up replaces the old one, with only its first unit unlocked.
  EXPECT_EQ(u.CurrentUnits, (engine::OrderedMap<int, bool>{
                                {lineUp.firstUnit, true}, {lineUp.secondUnit, false}, {lineUp.thirdUnit, false}}));
  EXPECT_EQ(enhanced.count, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(u.Tutorial.IsComplete(SoftTutorialType::FirstEvolution));
}

TEST(TimelineEvolve, ThePriceIsTakenInItsOwnResourceWithoutACheck) {
  World w;
  // Pricing the step in Gems separates the two effects on the balances: the price is taken from
  // Gems, and the coins are cleared all the same.
  w.Edit<TimelineConfig>([](Json& t) { t["items"][0]["evolveData"] = Resource(ResourceID::Gem, 40); });
  w.Load();
  w.User().SetResource(ResourceID::Gem, 10);
  w.User().SetResource(ResourceID::Coin, 70);
  w.User().EvolvePlayerState();
  // 10 - 40 = -30. EvolvePlayerState does not compare the balance with the price, so the caller
  // has to settle that before the call.
  EXPECT_EQ(w.User().GetResource(ResourceID::Gem), -30);
  EXPECT_EQ(w.User().GetResource(ResourceID::Coin), 0);
}

// Without this talent both enemy indexes go back to 1 when the player evolves. With it they stay
// at 3 and 2 while the player's age still advances to 2.
TEST(TimelineEvolve, TheBattleResetTalentKeepsTheEnemyAges) {
  World w;
  AddSwitchNode(w, StatType::BattleReset);
  w.Load();
  w.User().TalentData.Set(900 + static_cast<int>(StatType::BattleReset), TalentNodeData(0, 0));
  w.User().HighestEnemyAgeIndex = 3;
  w.User().curEnemyAgeIndex = 2;
  w.User().EvolvePlayerState();
  EXPECT_EQ(w.User().CurPlayerAgeIndex, 2);
  EXPECT_EQ(w.User().HighestEnemyAgeIndex, 3);
  EXPECT_EQ(w.User().curEnemyAgeIndex, 2);
}

TEST(TimelineEvolve, NothingHappensAtTheLastAgeOrAtAgeFour) {
  struct Case {
    int ages;
    int playerAge;
  };
  // The three cases are the last of four ages, the last of three, and age 4 of six, where the cap
  // of four stops the step although the table has more ages.
  for (const Case& c : {Case{4, 4}, Case{3, 3}, Case{6, 4}}) {
    World w;
    SetNumberOfAges(w, 1, c.ages);
    w.Load();
    w.User().CurPlayerAgeIndex = c.playerAge;
    w.User().SetResource(ResourceID::Coin, 9000);
    int callbacks = 0;
    w.User().EvolvePlayerState([&] { ++callbacks; });
    EXPECT_EQ(w.User().CurPlayerAgeIndex, c.playerAge);
    EXPECT_EQ(w.User().GetResource(ResourceID::Coin), 9000);
    // The callback runs only after a real change, so a caller cannot count on it to learn that the
    // call has ended.
    EXPECT_EQ(callbacks, 0);
  }
}

TEST(TimelineTravel, TravellingResetsTheTimelineAndRearmsTheTimelineOffer) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  u.CurPlayerAgeIndex = 4;
  u.HighestEnemyAgeIndex = 4;
  u.curEnemyAgeIndex = 3;
  u.CurFoodLevel = 9;
  u.isLoseTimeline = true;
  u.SetResource(ResourceID::Coin, 800);
  const int offerId = StoreHelper::GetFlashSaleTimelinePack().id;
  // Both flags start as set so that clearing them can be seen, and the stamp of 5 is there to show
  // that it is kept.
  u.FlashSaleSaveData().Set(offerId, FlashSaleData(5, true, FlashSalePackType::Unique, true));
  PostCounter enhanced("UpdateEnhancedUI");
  u.TravelTimeline();
  EXPECT_EQ(u.CurrentTimeLine, 2);
  EXPECT_EQ(u.CurPlayerAgeIndex, 1);
  EXPECT_EQ(u.HighestEnemyAgeIndex, 1);
  EXPECT_EQ(u.curEnemyAgeIndex, 1);
  EXPECT_EQ(u.CurFoodLevel, 1);
  // Starting values now come from age 1 of timeline 2, so the timeline has to move on before they
  // are looked up.
  EXPECT_EQ(u.CurBaseHpLevel, Age(2, 1).playerUnit.baseLevel);
  EXPECT_EQ(u.GetResource(ResourceID::Coin), 0);
  EXPECT_FALSE(u.isLoseTimeline);
  EXPECT_EQ(u.CurrentUnits.begin()->first, Age(2, 1).playerUnit.firstUnit);
  EXPECT_EQ(u.CurrentUnits.size(), 3u);
  const FlashSaleData& offer = u.FlashSaleSaveData().at(offerId);
  EXPECT_FALSE(offer.isPurchased);
  EXPECT_FALSE(offer.isTriggered);
  EXPECT_EQ(offer.triggerStamp, 5);
  // One travel resets the fight exactly once.
  EXPECT_EQ(w.fightResets, 1);
  EXPECT_EQ(enhanced.count, 1);
}

TEST(TimelineTravel, NewTimelinesOpenDungeonsTheEventAndTheDefaultHero) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  u.SetResource(ResourceID::ZombieKey, 7);
  // The balance is replaced, not topped up: 7 keys become 3.
  u.TravelTimeline();  // to 2: the Zombie keys are set to the daily grant, even when lower
  EXPECT_EQ(u.GetResource(ResourceID::ZombieKey), 3);

  u.TravelTimeline();  // to 3: the monster event starts now
  EXPECT_EQ(w.Event().startEventStamp, TimeConstant::TotalSecond(TimeManager::Now()));

  // Setting the timeline directly skips the journeys between, so the next travel arrives at 7 and
  // triggers only what that timeline grants.
  u.CurrentTimeLine = 6;
  u.SetResource(ResourceID::LegendKey, 0);
  u.TravelTimeline();  // to 7
  EXPECT_EQ(u.GetResource(ResourceID::LegendKey), 2);

  u.CurrentTimeLine = 14;
  u.TravelTimeline();  // to 15
  EXPECT_TRUE(u.AcquiredHero(3000001));
  EXPECT_EQ(u.GetResource(ResourceID::BossKey), 2);
  // The keys still hold the 3 granted at timeline 2, although four travels were made.
  EXPECT_EQ(u.GetResource(ResourceID::ZombieKey), 3);  // other timelines grant nothing more
}

TEST(TimelineTravel, PastTheLastTimelineTheTravelFailsAndChangesNothing) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  const int last = DesignTableOf<TimelineConfig>().GetMaxTimeline();
  u.CurrentTimeLine = last;
  u.CurPlayerAgeIndex = 4;
  u.SetResource(ResourceID::Coin, 800);
  // The lookup of the next timeline has to fail before the first field is written. If the
  // exception came later, the player would be left with a half-reset record.
  EXPECT_THROW(u.TravelTimeline(), std::out_of_range);
  EXPECT_EQ(u.CurrentTimeLine, last);
  EXPECT_EQ(u.CurPlayerAgeIndex, 4);
  EXPECT_EQ(u.GetResource(ResourceID::Coin), 800);
  EXPECT_EQ(w.fightResets, 0);
}

// The shared setup satisfies every condition, so each change that turns the answer to false
// isolates one requirement: an untouched line-up, food and base level, the talent, a won battle,
// an enemy age not below the player's, and a timeline to move on to.
TEST(TimelineSkip, EveryConditionMustHold) {
  struct Case {
    const char* name;
    std::function<void(World&)> change;
    bool canSkip;
  };
  const Case cases[] = {
      {"all hold after a win that opened the next age", [](World&) {}, true},
      {"replaying the player's own age",
       [](World& w) {
         // The current age 2 equals the player's own age and still allows the skip, although it is
         // below the highest opened age of 3.
         w.User().HighestEnemyAgeIndex = 3;
         w.User().curEnemyAgeIndex = 2;
       },
       true},
      {"a second unit unlocked", [](World& w) { w.User().CurrentUnits.Set(Age(1, 2).playerUnit.secondUnit, true); },
       false},
      {"a food upgrade bought", [](World& w) { w.User().CurFoodLevel = 2; }, false},
      {"a base upgrade bought", [](World& w) { w.User().CurBaseHpLevel = Age(1, 2).playerUnit.baseLevel + 1; }, false},
      {"the talent switch off", [](World& w) { w.User().TalentData.clear(); }, false},
      {"the last battle lost", [](World& w) { w.isWin = false; }, false},
      {"a win at a lower age than the player's", [](World& w) { w.User().curEnemyAgeIndex = 1; }, false},
      {"the last timeline",
       [](World& w) { w.User().CurrentTimeLine = DesignTableOf<TimelineConfig>().GetMaxTimeline(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    AddSwitchNode(w, StatType::SkipTimeline);
    w.Load();
    UserInfo& u = w.User();
    u.CurPlayerAgeIndex = 2;
    u.CurBaseHpLevel = Age(1, 2).playerUnit.baseLevel;
    const DetailAge& lineUp = Age(1, 2).playerUnit;
    u.CurrentUnits = {{lineUp.firstUnit, true}, {lineUp.secondUnit, false}, {lineUp.thirdUnit, false}};
    // This is the state left by a win at age 2 that has just opened age 3: both enemy indexes are
    // already one ahead of the player.
    u.HighestEnemyAgeIndex = 3;
    u.curEnemyAgeIndex = 3;
    // Level 0 is enough, because having the node in the record turns the switch on.
    u.TalentData.Set(900 + static_cast<int>(StatType::SkipTimeline), TalentNodeData(0, 0));
    w.isWin = true;
    c.change(w);
    EXPECT_EQ(u.CanSkipTimeline(), c.canSkip);
  }
}

TEST(TimelineLineUp, EnemyIdsAndBasesComeFromTheCurrentAges) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  // The two enemy indexes differ on purpose: the unit ids are taken from the highest opened age,
  // 2, while the enemy base comes from age 1.
  u.HighestEnemyAgeIndex = 2;
  u.curEnemyAgeIndex = 1;
  const DetailAge& enemy = Age(1, 2).enemyUnit;
  EXPECT_EQ(u.GetCurrentEnemyIds(), (std::vector<int>{enemy.firstUnit, enemy.secondUnit, enemy.thirdUnit}));
  EXPECT_EQ(u.GetPlayerBaseId(), Age(1, 1).playerUnit.baseId);
  EXPECT_EQ(u.GetEnemyBaseId(), Age(1, 1).enemyUnit.baseId);
  // A missing age gives an empty list and not an exception, so callers must be ready for a line-up
  // without enemies.
  u.HighestEnemyAgeIndex = 5;  // the timeline has no fifth age
  EXPECT_TRUE(u.GetCurrentEnemyIds().empty());
}

TEST(DungeonProgress, EachDungeonOpensItsStagesOneByOne) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  const auto& modes = DesignTableOf<DungeonConfig>().items;
  u.IsCompleteLegendMode = true;
  // Places the current stage at the highest one, here 1, the only position from which a win can
  // open the next stage.
  u.SetLegendIndex();
  EXPECT_EQ(u.curLegendAgeIndex, 1);
  EXPECT_TRUE(u.CanEvolveLegendState());
  u.EvolveLegendState();
  EXPECT_EQ(u.HighestLegendAgeIndex, 2);
  EXPECT_EQ(u.curLegendAgeIndex, 2);
  // The completion flag belongs to the stage just won and is cleared when the next one opens.
  EXPECT_FALSE(u.IsCompleteLegendMode);
  EXPECT_EQ(u.HighestZombieAgeIndex, 1);  // the others keep their own stages

  u.curLegendAgeIndex = 1;  // a replay of an earlier stage opens nothing
  EXPECT_FALSE(u.CanEvolveLegendState());

  // The highest stage equals the number of stages, so the current stage is the last one and
  // nothing is left to open.
  u.HighestBossAgeIndex = static_cast<int>(modes[2].modeData.size());
  u.SetBossIndex();
  EXPECT_FALSE(u.CanEvolveBossState());
  u.HighestZombieAgeIndex = 1;
  u.curZombieAgeIndex = 1;
  EXPECT_TRUE(u.CanEvolveZombieState());
  u.EvolveZombieState();
  EXPECT_EQ(u.HighestZombieAgeIndex, 2);
}

// Stages count from one but modeData from zero, so stage 3 reads element 2. An index still at 0 is
// treated as stage 1, which avoids reading element -1.
TEST(DungeonProgress, BaseIdsUseTheChosenStageAndStageOneBeforeAChoice) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  const auto& modes = DesignTableOf<DungeonConfig>().items;
  EXPECT_EQ(u.GetPlayerZombieBaseId(), modes[0].modeData[0].baseId);
  EXPECT_EQ(u.GetPlayerLegendBaseId(), modes[1].modeData[0].baseId);
  EXPECT_EQ(u.GetPlayerBossBaseId(), modes[2].modeData[0].baseId);
  u.curZombieAgeIndex = 3;
  EXPECT_EQ(u.GetPlayerZombieBaseId(), modes[0].modeData[2].baseId);
}

TEST(DungeonAds, FreeEntriesAreCreatedOnceSpentDownToZeroAndRefilledDaily) {
  World w;
  w.Edit<DungeonConfig>([](Json& t) { t["items"][2]["freeAdsNumber"] = 0; });
  w.Load();
  UserInfo& u = w.User();
  // Written before the initial fill to stand for a player who has already used the free entries;
  // the fill must not hand them out again.
  u.DungeonAdsSaveData.Set(4102, DungeonAdsData(0));
  u.InitDungeonAdsData();
  EXPECT_EQ(u.GetCurrentAdsNumber(4101), 2);
  EXPECT_EQ(u.GetCurrentAdsNumber(4102), 0);          // an existing entry keeps its count
  EXPECT_FALSE(u.DungeonAdsSaveData.Contains(4103));  // no free entries, no entry
  EXPECT_EQ(u.GetCurrentAdsNumber(9999), 0);

  u.SetCurrentAdsNumber(4101);
  u.SetCurrentAdsNumber(4101);
  // The third use finds the count at 0 and must not take it below: 2, 1, 0, 0.
  u.SetCurrentAdsNumber(4101);
  EXPECT_EQ(u.GetCurrentAdsNumber(4101), 0);
  u.SetCurrentAdsNumber(9999);
  EXPECT_FALSE(u.DungeonAdsSaveData.Contains(9999));

  // The daily refill only raises the balance to the grant of 3: 1 becomes 3, while 5 stays. The
  // free entries return to 2 in both cases.
  for (auto [balance, after] : {std::pair{5, 5}, std::pair{1, 3}}) {
    u.SetResource(ResourceID::ZombieKey, balance);
    u.ResetDungeonDailyData(4101);
    EXPECT_EQ(u.GetResource(ResourceID::ZombieKey), after);
    EXPECT_EQ(u.GetCurrentAdsNumber(4101), 2);
  }
}
