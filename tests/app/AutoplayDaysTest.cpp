#include <gtest/gtest.h>

#include <set>

#include "app/HostSession.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/PlayerStanding.h"
#include "fixtures/TempDir.h"

namespace {

// One seed's sixty battles, ten a day, played once for the whole suite and checked against itself.
class AutoplayDaysTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    fixtures::TempDir dir;
    HostOptions options;
    options.dataDir = (dir / "data").string();
    options.seed = 3;
    HostSession session(options, FixedClockStart(), HostSession::OutsideRequests::Awaited);
    ASSERT_TRUE(session.StartUp(failure)) << failure;
    start = BalancesNow();
    AutoPlayer player(session, {10, Persona::Free});
    played = player.Play(
        60,
        [](BattleRecord r) {
          r.battle = static_cast<int>(report.size()) + 1;
          report.push_back(r);
        },
        failure);
    session.Quit();
  }
  static inline Amounts start;
  static inline std::vector<BattleRecord> report;
  static inline bool played = false;
  static inline std::string failure;
};

std::int64_t Sum(const AmountsBySource& bySource, const std::string& name) {
  std::int64_t sum = 0;
  for (const auto& [source, amounts] : bySource)
    if (auto it = amounts.find(name); it != amounts.end()) sum += it->second;
  return sum;
}

TEST_F(AutoplayDaysTest, BalancesMoveByExactlyWhatWasEarnedLessWhatWasSpent) {
  ASSERT_TRUE(played) << failure;
  ASSERT_EQ(report.size(), 60u);
  Amounts before = start;
  for (const BattleRecord& r : report) {
    ASSERT_EQ(r.balances.size(), start.size()) << "every resource on every line";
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

TEST_F(AutoplayDaysTest, TenBattlesADayOverSixDays) {
  ASSERT_TRUE(played) << failure;
  for (const BattleRecord& r : report) EXPECT_EQ(r.day, (r.battle - 1) / 10 + 1) << "battle " << r.battle;
  EXPECT_EQ(report.back().levels.timeline, report.back().timeline);
  EXPECT_GT(report.back().power.damage, 0);
  EXPECT_GT(report.back().power.hp, report.front().power.hp) << "upgrades and evolutions make the first unit stronger";
}

TEST_F(AutoplayDaysTest, SpendsGemsAndEssenceAndRunsDungeonsOnSeveralDays) {
  ASSERT_TRUE(played) << failure;
  std::set<int> dungeonDays;
  std::int64_t gems = 0, essence = 0;
  for (const BattleRecord& r : report) {
    if (r.kind == "zombie" || r.kind == "legend" || r.kind == "boss") dungeonDays.insert(r.day);
    if (auto draws = r.spent.find("draws"); draws != r.spent.end()) {
      gems += draws->second.count("Gem") ? draws->second.at("Gem") : 0;
      essence += draws->second.count("Essence") ? draws->second.at("Essence") : 0;
    }
  }
  EXPECT_GE(dungeonDays.size(), 3u);
  EXPECT_GT(gems, 0);
  EXPECT_GT(essence, 0);
  EXPECT_EQ(report.back().balances.count("Food"), 0u) << "a fight's own food is not a balance kept";
}

}  // namespace
