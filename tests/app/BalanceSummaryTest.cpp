#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "app/simulate/BalanceSummary.h"
#include "app/simulate/SummaryPage.h"
#include "fixtures/TempDir.h"

namespace {

BattleRecord Battle(int player, int battle, int age, bool won, float seconds, std::int64_t coins, int playerAge = 1) {
  return {player, static_cast<std::uint32_t>(player + 1), battle, "campaign", won, 1, age, playerAge, seconds, coins};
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
  EXPECT_EQ(s.stages[0].seconds.median, 35);
  EXPECT_EQ(s.stages[0].coins.p90, 100);
  EXPECT_EQ(s.stages[1].age, 2);
  EXPECT_DOUBLE_EQ(s.stages[1].WinRate(), 0.5);
  ASSERT_EQ(s.reach.size(), 2u);
  EXPECT_EQ(s.reach[0].players, 2);
  EXPECT_EQ(s.reach[0].battles.p90, 0);
  EXPECT_EQ(s.reach[1].age, 2);
  EXPECT_EQ(s.reach[1].players, 1);
  EXPECT_EQ(s.reach[1].battles.median, 2);
  EXPECT_EQ(s.seconds.median, 40);
  std::string table = SummaryTable(s);
  EXPECT_NE(table.find("2 players, 6 battles"), std::string::npos) << table;
  EXPECT_NE(table.find("campaign  1        2    2       50%"), std::string::npos) << table;
}

// The page as a browser sees it: headless Chromium loads the file (no network) and prints the document it built.
TEST(BalanceSummaryTest, ThePageRendersItsChartsInABrowser) {
  fixtures::TempDir dir;
  dir.Write("summary.html", SummaryPage(Summarise(TwoPlayers())));
  std::string command = "chromium --headless --no-sandbox --disable-gpu --user-data-dir=" + (dir / "profile").string() +
                        " --dump-dom file://" + (dir / "summary.html").string() + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string dom;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, pipe.get())) dom.append(buf, n);
  ASSERT_NE(dom.find("</html>"), std::string::npos) << "chromium printed no document";
  for (auto id : {"win-rate", "battle-length", "battles-to-reach"}) {
    auto at = dom.find(std::string("<svg id=\"") + id + "\"");
    ASSERT_NE(at, std::string::npos) << id;
    auto end = dom.find("</svg>", at);
    auto bars = dom.substr(at, end - at);
    EXPECT_NE(bars.find("<rect class=\"bar\""), std::string::npos) << id;
  }
  EXPECT_NE(dom.find("T1 A2"), std::string::npos);
}

}  // namespace
