/*
 * Plays long stretches of battles over several game days and checks that the reports agree with
 * themselves. PlayDays builds a session, plays it and returns a DaysRun holding copies, so the
 * result stays usable after the session and its directory are gone. The suite's sixty battles are
 * played once and shared by tests that only read them, while the spender test plays its own run.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "app/HostSession.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/PlayerStanding.h"
#include "fixtures/TempDir.h"

namespace {

// One auto-play across days from a new player, and what it reported.
struct DaysRun {
  Amounts start;
  std::vector<BattleRecord> report;
  // Stays false when the start-up fails, so tests assert it before they touch the report, which
  // may be empty.
  bool played = false;
  std::string failure;
};

DaysRun PlayDays(std::uint32_t seed, int battles, PlayStyle style, std::optional<SdkOptions::StoreAnswer> store = {}) {
  DaysRun run;
  // Declared before the session so that it is destroyed after it.
  fixtures::TempDir dir;
  HostOptions options;
  options.dataDir = (dir / "data").string();
  options.seed = seed;
  options.sdk.storeAnswer = store;
  HostSession session(options, FixedClockStart(), HostSession::OutsideRequests::Awaited);
  if (!session.StartUp(run.failure)) return run;
  // Taken after the start-up, when the player's data is loaded, and before the first battle: the
  // base of the balance check.
  run.start = BalancesNow();
  AutoPlayer player(session, style);
  run.played = player.Play(
      battles,
      [&](BattleRecord r) {
        // Numbered from 1 by position: the first record arrives with an empty report and gets 0 +
        // 1.
        r.battle = static_cast<int>(run.report.size()) + 1;
        run.report.push_back(r);
      },
      run.failure);
  session.Quit();
  return run;
}

// Adds one resource over all sources; a source that does not name it adds nothing, so an unknown
// name gives 0.
std::int64_t Sum(const AmountsBySource& bySource, const std::string& name) {
  std::int64_t sum = 0;
  for (const auto& [source, amounts] : bySource)
    if (auto it = amounts.find(name); it != amounts.end()) sum += it->second;
  return sum;
}

// Follows the balances from line to line: with 100 before, 40 earned and 30 spent, the next line
// must say 110. A change that no source accounts for breaks the equation at the battle where it
// happened.
void ExpectBalancesMoveByWhatWasEarnedLessWhatWasSpent(const DaysRun& run) {
  Amounts before = run.start;
  for (const BattleRecord& r : run.report) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(r.balances.size(), run.start.size()) << "every resource on every line";
    for (const auto& [name, balance] : r.balances) {
      EXPECT_GE(balance, 0) << name << " at battle " << r.battle;
      EXPECT_EQ(balance, before[name] + Sum(r.earned, name) - Sum(r.spent, name)) << name << " at battle " << r.battle;
    }
    for (const AmountsBySource* side : {&r.earned, &r.spent})
      for (const auto& [source, amounts] : *side)
        for (const auto& [name, amount] : amounts) EXPECT_GT(amount, 0) << source << " " << name;
    before = r.balances;
  }
}

// One seed's sixty battles, ten a day, played once for the whole suite and checked against itself.
class AutoplayDaysTest : public testing::Test {
 protected:
  // An ad-hoc failure is not raised here; it stays in run, and each test of the suite checks
  // run.played first.
  static void SetUpTestSuite() { run = PlayDays(3, 60, {10, Persona::Free}); }
  static inline DaysRun run;
};

TEST_F(AutoplayDaysTest, BalancesMoveByExactlyWhatWasEarnedLessWhatWasSpent) {
  ASSERT_TRUE(run.played) << run.failure;
  ASSERT_EQ(run.report.size(), 60u);
  ExpectBalancesMoveByWhatWasEarnedLessWhatWasSpent(run);
}

TEST_F(AutoplayDaysTest, TenBattlesADayOverSixDays) {
  ASSERT_TRUE(run.played) << run.failure;
  // Battle 10 gives 9 / 10 + 1 = day 1, battle 11 gives day 2 and battle 60 gives day 6.
  for (const BattleRecord& r : run.report) EXPECT_EQ(r.day, (r.battle - 1) / 10 + 1) << "battle " << r.battle;
  EXPECT_EQ(run.report.back().levels.timeline, run.report.back().timeline);
  EXPECT_GT(run.report.back().power.damage, 0);
  EXPECT_GT(run.report.back().power.hp, run.report.front().power.hp)
      << "upgrades and evolutions make the first unit stronger";
}

TEST_F(AutoplayDaysTest, SpendsGemsAndEssenceAndRunsDungeonsOnSeveralDays) {
  ASSERT_TRUE(run.played) << run.failure;
  std::set<int> dungeonDays;
  std::int64_t gems = 0, essence = 0;
  for (const BattleRecord& r : run.report) {
    // A set of days, so several dungeons on one day count once.
    if (r.kind == "zombie" || r.kind == "legend" || r.kind == "boss") dungeonDays.insert(r.day);
    if (auto draws = r.spent.find("draws"); draws != r.spent.end()) {
      // The name is looked up with count first because at throws for a missing key, and a draw may
      // cost only one of the two.
      gems += draws->second.count("Gem") ? draws->second.at("Gem") : 0;
      essence += draws->second.count("Essence") ? draws->second.at("Essence") : 0;
    }
  }
  EXPECT_GE(dungeonDays.size(), 3u);
  EXPECT_GT(gems, 0);
  EXPECT_GT(essence, 0);
  // The name must be missing altogether; a balance of 0 would fail too.
  EXPECT_EQ(run.report.back().balances.count("Food"), 0u) << "a fight's own food is not a balance kept";
}

// A spender's twelve battles, six a day: the store's pack of each day bought on the store's own purchase sheet.
TEST(AutoplaySpenderTest, BuysADailyPackOnTheStoresSheetAndTheReportShowsWhatItBrought) {
  // Twelve battles at six a day cover exactly two days, so two purchases are expected.
  const DaysRun run = PlayDays(1, 12, {6, Persona::Spender}, SdkOptions::StoreAnswer::Sheet);
  ASSERT_TRUE(run.played) << run.failure;
  std::map<int, std::int64_t> gemsBoughtByDay;
  for (const BattleRecord& r : run.report) {
    if (auto packs = r.earned.find("packs"); packs != r.earned.end() && packs->second.count("Gem"))
      gemsBoughtByDay[r.day] += packs->second.at("Gem");
    EXPECT_FALSE(r.spent.count("packs")) << "the store is paid outside the game, at battle " << r.battle;
  }
  // Comparing the whole map also rules out a second pack on one day, which would show as 200, and
  // purchases on any other day.
  EXPECT_EQ(gemsBoughtByDay, (std::map<int, std::int64_t>{{1, 100}, {2, 100}})) << "the smallest gem pack a day";
  // The gems bought must be listed as earned, or the balances would rise without a source.
  ExpectBalancesMoveByWhatWasEarnedLessWhatWasSpent(run);
}

}  // namespace
