/*
 * Builds made-up campaign runs with known ages, battle lengths and wins, compares them in pairs
 * and checks which differences count as beyond the spread between players. The base is always 8
 * players with 20 battles at 10 a day, so the expected figures can be worked out by hand from the
 * builder's arguments. A refused comparison comes back empty with its reason in the refusal
 * string, which is why a result is asserted before it is used. From there the checks follow the
 * numbers into the text table and the page.
 */
#include <gtest/gtest.h>

#include "app/simulate/RunComparison.h"

namespace {

// A run of `players` players, `battles` campaign battles each, `perDay` a day: every player reaches its own age
// 2 after `toAge2` battles and wins every battle of `seconds` (the player's index adds to both, a spread).
Results PlayedRun(int players, int battles, int perDay, int toAge2, float seconds) {
  Results run;
  run.header.players = players;
  run.header.battles = battles;
  run.header.battlesPerDay = perDay;
  std::vector<BattleRecord>& out = run.records;
  for (int p = 0; p < players; ++p)
    for (int b = 1; b <= battles; ++b) {
      BattleRecord r;
      r.player = p;
      r.battle = b;
      r.kind = "campaign";
      r.won = true;
      r.timeline = 1;
      // b - 1 is the number of battles already fought. With toAge2 = 12, player 0 fights battle 13
      // as its first at age 2 and player 1 battle 14. With toAge2 = 20 and 20 battles, b - 1 ends
      // at 19 and nobody gets there.
      r.playerAge = b - 1 >= toAge2 + p % 2 ? 2 : 1;
      r.age = r.playerAge;
      r.seconds = seconds + static_cast<float>(p);
      r.coins = 100;
      // At 10 a day, battles 1 to 10 fall on day 1 and 11 to 20 on day 2. Zero a day puts the
      // whole run on day 1 and avoids a division by zero.
      r.day = perDay ? (b - 1) / perDay + 1 : 1;
      r.levels = {1, 1, r.playerAge, r.age, 1};
      r.balances = {{"Coin", 100 * b}};
      r.earned = {{"battle", {{"Coin", 100}}}};
      out.push_back(r);
    }
  return run;
}

TEST(RunComparisonTest, AFasterAgeIsADifferenceBeyondTheSpreadAndTheSameRunIsNot) {
  std::string refusal;
  auto same = CompareRuns(PlayedRun(8, 20, 10, 12, 40), PlayedRun(8, 20, 10, 12, 40), refusal);
  ASSERT_TRUE(same) << refusal;
  for (const ReachComparison& r : same->reach) EXPECT_FALSE(r.battles.beyondSpread) << r.age;
  for (const StageComparison& s : same->stages) EXPECT_FALSE(s.seconds.beyondSpread || s.winRate.beyondSpread);

  auto faster = CompareRuns(PlayedRun(8, 20, 10, 12, 40), PlayedRun(8, 20, 10, 6, 40.5f), refusal);
  ASSERT_TRUE(faster) << refusal;
  ASSERT_EQ(faster->reach.size(), 2u);
  const ReachComparison& age2 = faster->reach[1];
  EXPECT_EQ(age2.age, 2);
  // Four players need 12 battles and four need 13, yet the figure is 12 and not the mean of 12.5.
  // The changed run gives 6 from 6 and 7 in the same way.
  EXPECT_EQ(age2.battles.base, 12);
  EXPECT_EQ(age2.battles.changed, 6);
  EXPECT_TRUE(age2.battles.beyondSpread);
  // Half a second on lengths that spread over eight seconds between players is within the spread.
  EXPECT_FALSE(faster->stages[0].seconds.beyondSpread);
  const std::string table = ComparisonTable(*faster);
  EXPECT_NE(table.find("12 / 6 -6 *"), std::string::npos) << table;
  const std::string page = ComparisonPage(*faster);
  for (const char* id : {"progress-battles", "progress-days", "balance-Coin"})
    EXPECT_NE(page.find(std::string("<svg id=\"") + id + "\""), std::string::npos) << id;
}

TEST(RunComparisonTest, AStageOneRunNeverFoughtHasNoValueThereNorADifference) {
  std::string refusal;
  auto never = CompareRuns(PlayedRun(8, 20, 10, 12, 40), PlayedRun(8, 20, 10, 20, 40), refusal);
  ASSERT_TRUE(never) << refusal;
  ASSERT_EQ(never->stages.size(), 2u);
  // The stage stays in the list because the base run fought it; only the changed side is absent.
  EXPECT_FALSE(never->stages[1].winRate.inChanged);
  const std::string table = ComparisonTable(*never);
  const auto row = table.find("campaign  1        2");
  ASSERT_NE(row, std::string::npos) << table;
  // Cut down to this one row, since signs in other rows would upset the search below.
  const std::string line = table.substr(row, table.find('\n', row) - row);
  EXPECT_NE(line.find("100% / - "), std::string::npos) << line;
  // A minus sign cannot be searched for, as it also marks the missing value.
  EXPECT_EQ(line.find_first_of("+*"), std::string::npos) << "no difference: " << line;
}

TEST(RunComparisonTest, RefusesRunsOfADifferentLengthOrBattlesADay) {
  struct Case {
    Results changed;
    std::string says;
  };
  for (const Case& c : {Case{PlayedRun(8, 10, 10, 5, 40), "differ in length: 20 and 10 battles"},
                        Case{PlayedRun(8, 20, 5, 12, 40), "differ in battles per day: 10 and 5"},
                        Case{PlayedRun(8, 20, 0, 12, 40), "differ in battles per day: 10 and 0"}}) {
    std::string refusal;
    EXPECT_FALSE(CompareRuns(PlayedRun(8, 20, 10, 12, 40), c.changed, refusal));
    EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
  }
}

}  // namespace
