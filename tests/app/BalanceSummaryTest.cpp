/*
 * Checks the balance reports against six hand-made battle records, few enough that the expected
 * figures can be worked out by hand. TwoPlayers builds the records through Battle; the tests pass
 * them to Summarise and read the summary's fields, its curves and the text table made from it. The
 * last test lays out a summary page and a comparison page in a real browser and counts the marks
 * drawn. Changing either helper shifts the figures expected further down.
 */
#include <gtest/gtest.h>

#include "BrowserCheck.h"
#include "app/simulate/BalanceSummary.h"
#include "app/simulate/RunComparison.h"
#include "app/simulate/SummaryPage.h"
#include "fixtures/TempDir.h"

namespace {

// A campaign battle on the day of its pair (battles 1-2 day 1, 3 day 2), after which the player holds coins and
// gems and stands at its own age; the coins came from the battle, the gems from the wheel, a draw spent some.
BattleRecord Battle(int player, int battle, int age, bool won, float seconds, std::int64_t coins, int playerAge = 1) {
  BattleRecord r;
  r.player = player;
  r.seed = static_cast<std::uint32_t>(player + 1);
  r.battle = battle;
  r.kind = "campaign";
  r.won = won;
  r.timeline = 1;
  r.age = age;
  r.playerAge = playerAge;
  r.seconds = seconds;
  r.coins = coins;
  r.day = (battle + 1) / 2;
  r.levels = {1, 1, playerAge, age, 1};
  // Gems depend on the battle number alone, so both players hold the same amount after the same
  // battle, while coins differ by player.
  r.balances = {{"Coin", coins * battle}, {"Gem", 10 * battle}, {"Food", 0}};
  r.earned = {{"battle", {{"Coin", coins}}}, {"wheel", {{"Gem", 20}}}};
  r.spent = {{"draws", {{"Gem", 10}}}};
  return r;
}

// Two players: the first wins age 1 at once and evolves after its second battle, the second loses age 1 twice.
std::vector<BattleRecord> TwoPlayers() {
  return {Battle(0, 1, 1, true, 40, 100), Battle(0, 2, 2, false, 60, 20), Battle(0, 3, 2, true, 50, 150, 2),
          Battle(1, 1, 1, false, 30, 10), Battle(1, 2, 1, false, 35, 10), Battle(1, 3, 1, true, 45, 90)};
}

TEST(BalanceSummaryTest, SpreadsAreNearestRank) {
  EXPECT_EQ(SpreadOf({}).median, 0);
  Spread one = SpreadOf({7});
  EXPECT_EQ(one.median, 7);
  EXPECT_EQ(one.p90, 7);
  // Nearest rank takes a value from the sorted list and does not average: rank ceil(0.5 x 10) = 5
  // gives 5, not 5.5, and rank ceil(0.9 x 10) = 9 gives 9.
  Spread ten = SpreadOf({10, 1, 9, 2, 8, 3, 7, 4, 6, 5});
  EXPECT_EQ(ten.median, 5);
  EXPECT_EQ(ten.p90, 9);
}

TEST(BalanceSummaryTest, WinRateLengthAndCoinsByAgeAndTheBattlesBeforeEachAge) {
  BalanceSummary s = Summarise(TwoPlayers());
  EXPECT_EQ(s.players, 2);
  EXPECT_EQ(s.battles, 6);
  ASSERT_EQ(s.stages.size(), 2u);
  EXPECT_EQ(s.stages[0].age, 1);
  EXPECT_EQ(s.stages[0].battles, 4);
  EXPECT_EQ(s.stages[0].wins, 2);
  // The age 1 lengths sort to 30, 35, 40, 45, so the median is rank 2. The coins sort to 10, 10,
  // 90, 100, and p90 is rank ceil(3.6) = 4.
  EXPECT_EQ(s.stages[0].seconds.median, 35);
  EXPECT_EQ(s.stages[0].coins.p90, 100);
  EXPECT_EQ(s.stages[1].age, 2);
  EXPECT_DOUBLE_EQ(s.stages[1].WinRate(), 0.5);
  ASSERT_EQ(s.reach.size(), 2u);
  EXPECT_EQ(s.reach[0].players, 2);
  EXPECT_EQ(s.reach[0].battles.p90, 0);
  // Reaching an age goes by playerAge, not by the age of the battle: the first player fights at
  // age 2 in battle 2 but stands there only in the record of battle 3, so two battles come before
  // it.
  EXPECT_EQ(s.reach[1].age, 2);
  EXPECT_EQ(s.reach[1].players, 1);
  EXPECT_EQ(s.reach[1].battles.median, 2);
  EXPECT_EQ(s.seconds.median, 40);
  std::string table = SummaryTable(s);
  EXPECT_NE(table.find("2 players, 6 battles"), std::string::npos) << table;
  EXPECT_NE(table.find("campaign  1        2    2       50%"), std::string::npos) << table;
}

TEST(BalanceSummaryTest, CurvesOverBattlesAndDaysTheEconomyAndTheFunnel) {
  const RunCurves c = Summarise(TwoPlayers()).curves;
  EXPECT_EQ(c.days, 2);
  // Timeline and age pairs in order. The progress curves hold positions in this list, so 0 is T1
  // A1 and 1 is T1 A2.
  ASSERT_EQ(c.stages, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
  ASSERT_EQ(c.progressByBattle.size(), 3u);
  EXPECT_EQ(c.progressByBattle[2].band.p90, 1) << "the first player stands at its second age after battle 3";
  EXPECT_EQ(c.progressByBattle[2].band.p10, 0);
  ASSERT_EQ(c.progressByDay.size(), 2u);
  EXPECT_EQ(c.progressByDay[1].x, 2);
  EXPECT_EQ(c.progressByDay[1].players, 2);
  // Food, never held, has no curve; the gems at each day's end (battles 2 and 3) are 20 and 30.
  EXPECT_EQ(c.balanceByDay.count("Food"), 0u);
  ASSERT_EQ(c.balanceByDay.at("Gem").size(), 2u);
  EXPECT_EQ(c.balanceByDay.at("Gem")[0].band.median, 20);
  EXPECT_EQ(c.balanceByDay.at("Gem")[1].band.median, 30);
  // Flows are averages per player over the whole run, not totals: the coins from battles sum to
  // 380, which is 190 for each of two players.
  EXPECT_EQ(c.earned.at("Gem").at("wheel"), 60) << "three spins of 20 per player";
  EXPECT_EQ(c.spent.at("Gem").at("draws"), 30);
  EXPECT_EQ(c.earned.at("Coin").at("battle"), 190);
  // Lengths 30-60 s in 10 s bins.
  EXPECT_EQ(c.lengthBins, (std::vector<int>{0, 0, 0, 2, 2, 1, 1}));
  // The key is the player's age, then the battle's age; the value is battles, then wins. The first
  // player's lost battle 2 is the single entry under 1, 2, and its battle 3 belongs under 2, 2.
  EXPECT_EQ(c.ageWins.at({1, 1}), (std::pair{4, 2}));
  EXPECT_EQ(c.ageWins.at({1, 2}), (std::pair{1, 0}));
  EXPECT_EQ(c.reachedTimeline.at(1), 2);
  const std::string table = SummaryTable(Summarise(TwoPlayers()));
  EXPECT_NE(table.find("2 players, 6 battles over 2 days"), std::string::npos) << table;
  // The row for day 2: two players, the median stage, then p10 and p90 in brackets. With positions
  // 0 and 1 the median is rank 1, hence T1 A1.
  EXPECT_NE(table.find("2    2       T1 A1 (T1 A1 / T1 A2)"), std::string::npos) << table;
}

// The pages as a browser lays them out: every chart there is, and each draws marks with a size.
TEST(BalanceSummaryTest, ThePagesRenderEveryChartWithMarksInABrowser) {
  auto chromium = browser::Chromium();
  if (!chromium) GTEST_SKIP() << "no chromium on the PATH: the pages are not checked in a browser";
  std::string refusal;
  Results run{{}, TwoPlayers()};
  // The header has to agree with the records: two players, three battles each, two battles a day.
  run.header.players = 2;
  run.header.battles = 3;
  run.header.battlesPerDay = 2;
  auto comparison = CompareRuns(run, run, refusal);
  ASSERT_TRUE(comparison) << refusal;
  struct Case {
    std::string name, page;
    std::vector<std::string> charts;
  };
  for (const Case& c :
       {Case{"summary",
             SummaryPage(Summarise(TwoPlayers())),
             {"progress-battles", "progress-days", "balance-Coin", "balance-Gem", "flows-Coin", "flows-Gem", "win-rate",
              "battle-length", "length-histogram", "age-wins", "battles-to-reach", "timeline-funnel"}},
        Case{"comparison",
             ComparisonPage(*comparison),
             {"progress-battles", "progress-days", "balance-Coin", "balance-Gem"}}}) {
    fixtures::TempDir dir;
    auto drawn = browser::DrawnMarks(*chromium, dir, c.page);
    ASSERT_TRUE(drawn) << c.name << ": chromium printed no document";
    std::vector<std::string> ids;
    for (const auto& [id, marks] : *drawn) {
      ids.push_back(id);
      EXPECT_GT(marks, 0) << c.name << " " << id << " draws nothing";
    }
    auto expected = c.charts;
    // The ids come out of a map and so are sorted; sorting the expected names too makes this an
    // exact match, where a missing chart fails as much as an extra one.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected) << c.name;
  }
}

}  // namespace
