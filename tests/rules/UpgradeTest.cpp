/*
 * Checks the upgrade rules against a World that holds design tables, the player's UserInfo and the
 * event's UserInfoEvent. A test that needs its own prices puts rows into the tables before Load,
 * then sets levels and resources, runs an UpgradeHelper call and reads back levels, balances,
 * callback counts or badges. Paid upgrades, free upgrades by ads and notification dots are covered
 * in turn. A badge keeps the value of the last Update call, so a state change needs a new Update
 * before the badge is read.
 */
#include <gtest/gtest.h>

#include "RulesWorld.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Upgrade/UpgradeHelper.h"

using namespace rules_test;

namespace {

// Ten levels; food is priced in gems and the base in coins from level 1 on, base hit points 1000 + 200 per level.
void UseTenLevels(World& w, ResourceID hpPriceResource = ResourceID::Coin) {
  // The row of level n holds the price of leaving level n: food at level 3 costs 300 gems, the
  // base at level 2 costs 50 * 2 = 100. Hit points run from 1000 at level 1 to 2800 at level 10.
  // hpPriceResource changes the resource the row names for the base, not the amount.
  Json rows = Json::array();
  for (int level = 1; level <= 10; ++level)
    rows.push_back(UpgradeRow(level, Resource(ResourceID::Gem, 100 * level), 800 + 200 * level,
                              Resource(hpPriceResource, 50 * level)));
  w.Rows<UpgradeConfig>("items", std::move(rows));
  w.Load();
}

}  // namespace

// Level 10 has the last row, so both calls must stop before paying. The 5000 gems would cover the
// 1000 of row 10, so it is the level and not the balance that stops the food upgrade.
TEST(UpgradePaid, AtTheTopLevelNothingChangesAndNoCallbackRuns) {
  World w;
  UseTenLevels(w);
  w.User().CurFoodLevel = 10;
  w.User().CurBaseHpLevel = 10;
  w.User().SetResource(ResourceID::Gem, 5000);
  int callbacks = 0;
  UpgradeHelper::UpgradeFood([&] { ++callbacks; });
  UpgradeHelper::UpgradeHpBase([&] { ++callbacks; });
  EXPECT_EQ(w.User().CurFoodLevel, 10);
  EXPECT_EQ(w.User().CurBaseHpLevel, 10);
  EXPECT_EQ(w.User().GetResource(ResourceID::Gem), 5000);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(w.User().Tutorial.IsComplete(SoftTutorialType::FirstUpgrade));
}

TEST(UpgradePaid, FoodPaysInItsRowsResourceAndTheBaseAlwaysInCoins) {
  World w;
  // Pricing the base in gems makes the row's resource differ from coins; with the default the two
  // would agree and the rule could not be seen.
  UseTenLevels(w, ResourceID::Gem);
  UserInfo& u = w.User();
  u.CurFoodLevel = 3;
  u.CurBaseHpLevel = 2;
  u.SetResource(ResourceID::Gem, 1000);
  u.SetResource(ResourceID::Coin, 1000);
  int callbacks = 0;
  UpgradeHelper::UpgradeFood([&] { ++callbacks; });
  EXPECT_EQ(u.CurFoodLevel, 4);
  EXPECT_EQ(u.GetResource(ResourceID::Gem), 700);
  UpgradeHelper::UpgradeHpBase([&] { ++callbacks; });
  EXPECT_EQ(u.CurBaseHpLevel, 3);
  EXPECT_EQ(u.GetResource(ResourceID::Coin), 900);  // the row names gems, the base is paid in coins
  EXPECT_EQ(u.GetResource(ResourceID::Gem), 700);
  EXPECT_EQ(callbacks, 2);
  EXPECT_TRUE(u.Tutorial.IsComplete(SoftTutorialType::FirstUpgrade));
}

// The row's amount is kept and its resource ignored: food at level 4 takes 400 and the base at
// level 2 takes 100. The levels live in UserInfoEvent, but the monster coins are held by the
// regular UserInfo.
TEST(UpgradePaid, EventUpgradesPayTheSamePriceValueInMonsterCoins) {
  World w;
  UseTenLevels(w);
  w.Event().CurFoodLevel = 4;
  w.Event().CurBaseHpLevel = 2;
  w.User().SetResource(ResourceID::MonsterCoin, 1000);
  UpgradeHelper::UpgradeMonsterFood();
  EXPECT_EQ(w.Event().CurFoodLevel, 5);
  EXPECT_EQ(w.User().GetResource(ResourceID::MonsterCoin), 600);
  UpgradeHelper::UpgradeMonsterHpBase();
  EXPECT_EQ(w.Event().CurBaseHpLevel, 3);
  EXPECT_EQ(w.User().GetResource(ResourceID::MonsterCoin), 500);
  EXPECT_EQ(w.User().CurFoodLevel, 1);
  EXPECT_FALSE(w.User().Tutorial.IsComplete(SoftTutorialType::FirstUpgrade));

  w.Event().CurFoodLevel = 10;
  UpgradeHelper::UpgradeMonsterFood();
  EXPECT_EQ(w.User().GetResource(ResourceID::MonsterCoin), 500);
}

// An ad upgrade adds three levels and is capped at 10. The CanUpgrade calls are true only when all
// three fit: 7 + 3 = 10 does, 8 + 3 = 11 does not. The upgrade itself does not depend on that
// answer, so from level 8 it still climbs to 10.
TEST(UpgradeAds, ThreeFreeLevelsWhileTheyFitAndNeverPastTheTop) {
  struct Case {
    int level;
    bool room;
    int after;
  };
  for (const Case& c : {Case{1, true, 4}, Case{7, true, 10}, Case{8, false, 10}, Case{10, false, 10}}) {
    World w;
    UseTenLevels(w);
    w.User().CurFoodLevel = c.level;
    w.User().CurBaseHpLevel = c.level;
    EXPECT_EQ(UpgradeHelper::CanUpgradeFoodByAds(), c.room) << c.level;
    EXPECT_EQ(UpgradeHelper::CanUpgradeBaseHpByAds(), c.room) << c.level;
    int callbacks = 0;
    UpgradeHelper::UpgradeFoodByAds([&] { ++callbacks; });
    UpgradeHelper::UpgradeBaseHpByAds([&] { ++callbacks; });
    EXPECT_EQ(w.User().CurFoodLevel, c.after) << c.level;
    EXPECT_EQ(w.User().CurBaseHpLevel, c.after) << c.level;
    // Both callbacks run even from level 10, where no level is gained; the paid upgrades skip
    // theirs at the top.
    EXPECT_EQ(callbacks, 2);
  }
}

// The result is a difference in hit points, not a price: those of the level the ad would reach
// minus those of the current one. From level 9 the target is capped at 10, which gives 2800 - 2600
// = 200.
TEST(UpgradeAds, TheBaseBonusIsTheHitPointsThreeLevelsUp) {
  World w;
  UseTenLevels(w);
  w.User().CurBaseHpLevel = 2;  // 1200 now, 1800 at level 5
  EXPECT_EQ(UpgradeHelper::GetBonusHpUpgradeCost(), 600);
  w.User().CurBaseHpLevel = 9;  // the ad upgrade would stop at level 10
  EXPECT_EQ(UpgradeHelper::GetBonusHpUpgradeCost(), 200);
}

// The price to reach is the 450 coins of food row 1, since the base costs 900 and the one unit is
// already owned. 200 + 300 lights the dot. A negative battle amount is not taken off the bank: 500
// - 100 would fall short, yet the dot shows.
TEST(UpgradeBadges, CoinsEarnedInTheRunningBattleCountForTheEnhanceDot) {
  struct Case {
    std::int64_t banked;
    std::int64_t inBattle;
    bool dot;
  };
  for (const Case& c : {Case{200, 300, true}, Case{200, 0, false}, Case{500, -100, true}, Case{449, -1, false}}) {
    World w;
    Json rows = Json::array({UpgradeRow(1, Resource(ResourceID::Coin, 450), 1000, Resource(ResourceID::Coin, 900)),
                             UpgradeRow(2, Resource(ResourceID::Coin, 900), 1100, Resource(ResourceID::Coin, 900))});
    w.Rows<UpgradeConfig>("items", rows);
    w.Load();
    w.User().CurrentUnits = {{100111, true}};
    w.User().SetResource(ResourceID::Coin, c.banked);
    w.User().SetResource(ResourceID::CoinInGame, c.inBattle);
    UpgradeHelper::UpdateEnhanceNotify();
    EXPECT_EQ(w.Badge(BadgeType::Enhance), c.dot ? 1 : 0) << c.banked << " + " << c.inBattle;
  }
}

TEST(UpgradeBadges, TheEnhanceDotAlsoLightsForAnAffordableLockedUnitAndAtTheTopLevel) {
  World w;
  Json rows = Json::array({UpgradeRow(1, Resource(ResourceID::Coin, 900), 1000, Resource(ResourceID::Coin, 900)),
                           UpgradeRow(2, Resource(ResourceID::Coin, 300), 1100, Resource(ResourceID::Coin, 900))});
  w.Rows<UpgradeConfig>("items", rows);
  // Unit 3 has a price of 100 but is already owned, so it must not count; otherwise 249 coins
  // would light the dot.
  w.Rows<UnitStatConfig>("items", Json::array({UnitRow(1, 10, 1), UnitRow(2, 10, 1, 250), UnitRow(3, 10, 1, 100)}));
  w.Load();
  UserInfo& u = w.User();
  u.CurrentUnits = {{1, true}, {2, false}, {3, true}};
  u.SetResource(ResourceID::Coin, 250);
  EXPECT_TRUE(UpgradeHelper::CanEnhanceNotify());  // unit 2 unlocks for 250
  u.SetResource(ResourceID::Coin, 249);
  EXPECT_FALSE(UpgradeHelper::CanEnhanceNotify());
  u.CurFoodLevel = 2;  // the top row's price still counts
  u.SetResource(ResourceID::Coin, 300);
  EXPECT_TRUE(UpgradeHelper::CanEnhanceNotify());
}

// While the tab is missing from ClickedTab the battle count decides: three battles are enough
// without coins, two are not even with 99999. Once opened, the dot needs the evolution price or
// the open travel.
TEST(UpgradeBadges, TheEvolutionDotShowsFromTheThirdBattleUntilTheTabIsOpened) {
  struct Case {
    const char* name;
    int battles;
    bool opened;
    std::int64_t coins;
    bool travel;
    bool dot;
  };
  const Case cases[] = {
      {"never opened, third battle, no coins", 3, false, 0, false, true},
      {"never opened, second battle", 2, false, 99999, false, false},
      {"opened, no coins", 3, true, 0, false, false},
      {"opened, the price banked", 3, true, 3000, false, true},
      {"opened, the travel open", 3, true, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.Load();
    UserInfo& u = w.User();
    u.BattleCount = c.battles;
    if (c.opened) u.ClickedTab.push_back(static_cast<int>(BadgeType::Evolution));
    u.SetResource(ResourceID::Coin, c.coins);
    u.CanTravelTimeline = c.travel;
    UpgradeHelper::UpdateEvolveNotify();
    EXPECT_EQ(w.Badge(BadgeType::Evolution), c.dot ? 1 : 0);
  }
}

TEST(UpgradeBadges, AtTheLastAgeTheEvolutionDotWaitsForTheTravel) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  u.CurPlayerAgeIndex = 4;
  u.BattleCount = 5;
  // Marking the tab as opened rules out the first-visit dot, so the result rests on coins and
  // travel alone.
  u.ClickedTab.push_back(static_cast<int>(BadgeType::Evolution));
  u.SetResource(ResourceID::Coin, 1000000);
  EXPECT_FALSE(UpgradeHelper::CanEvolveNotify());
  u.CanTravelTimeline = true;
  EXPECT_TRUE(UpgradeHelper::CanEvolveNotify());
}

TEST(UpgradeBadges, TheUpgradeDotCombinesBothTabsAndTheFirstVisit) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  u.CurrentUnits = {{100111, true}};
  UpgradeHelper::UpdateUpgradeNotify();
  EXPECT_EQ(w.Badge(BadgeType::Upgrade), 1);  // never opened
  u.ClickedTab.push_back(static_cast<int>(BadgeType::Upgrade));
  UpgradeHelper::UpdateUpgradeNotify();
  EXPECT_EQ(w.Badge(BadgeType::Upgrade), 0);
  u.SetResource(ResourceID::Coin, 100000);
  UpgradeHelper::UpdateUpgradeNotify();
  EXPECT_EQ(w.Badge(BadgeType::Upgrade), 1);
}

TEST(UpgradeBadges, EventDotsUseMonsterCoinsAndNeedNoBattles) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  UserInfoEvent& e = w.Event();
  e.CurrentUnits = {{500011, true}};
  // Reading the price of the first event age from the loaded table keeps the test valid when the
  // table's numbers change.
  const std::int64_t evolvePrice = DesignTableOf<MonsterTimelineConfig>().items[0].evolveData.value;

  UpgradeHelper::UpdateMonsterEvolveNotify();
  EXPECT_EQ(w.Badge(BadgeType::MonsterEvolution), 1);  // never opened
  // Event tabs are recorded in the same ClickedTab list of the regular user, and this assignment
  // replaces the whole list.
  u.ClickedTab = {static_cast<int>(BadgeType::MonsterEvolution), static_cast<int>(BadgeType::MonsterUpgrade)};
  UpgradeHelper::UpdateMonsterEvolveNotify();
  EXPECT_EQ(w.Badge(BadgeType::MonsterEvolution), 0);
  u.SetResource(ResourceID::Coin, evolvePrice);  // coins do not count
  UpgradeHelper::UpdateMonsterEvolveNotify();
  EXPECT_EQ(w.Badge(BadgeType::MonsterEvolution), 0);
  u.SetResource(ResourceID::MonsterCoin, evolvePrice);
  UpgradeHelper::UpdateMonsterEvolveNotify();
  UpgradeHelper::UpdateMonsterEnhanceNotify();
  UpgradeHelper::UpdateMonsterUpgradeNotify();
  EXPECT_EQ(w.Badge(BadgeType::MonsterEvolution), 1);
  EXPECT_EQ(w.Badge(BadgeType::MonsterEnhance), 1);
  EXPECT_EQ(w.Badge(BadgeType::MonsterUpgrade), 1);

  // An index equal to the row count is one past the last row, so no evolution price is left and
  // the dot goes out although the monster coins are still there.
  e.CurPlayerAgeIndex = static_cast<int>(DesignTableOf<MonsterTimelineConfig>().items.size());
  UpgradeHelper::UpdateMonsterEvolveNotify();
  EXPECT_EQ(w.Badge(BadgeType::MonsterEvolution), 0);  // the last event age
}
