/*
 * Reads small JSON tables and checks what their lookups return. tables::From turns the text into a
 * typed table, which the test then asks by timeline, age, unit or level. The inputs hold
 * duplicate, absent and unsorted rows, because the answers for these are part of the rules:
 * lookups take the first matching row, and a miss gives a null pointer or a plain value such as 0
 * or -1. The last test passes malformed rows to tables::ErrorOf and compares the message, which
 * names the row and the field.
 */
#include <gtest/gtest.h>

#include "TableFixtures.h"

namespace {

// Timeline 7 lists its ages 1, 2, 4 with gaps; timeline 3 is listed after 7 so the rows are not sorted.
const char* kTimelines = R"({
  "items": [
    {"ageId": 11, "bgId": 1, "iconId": 1, "age": 1, "ambienceId": "amb_a",
     "enemyUnit": {"firstUnit": 201, "secondUnit": 202, "thirdUnit": 203, "baseId": 301, "baseLevel": 1},
     "playerUnit": {"firstUnit": 101, "secondUnit": 102, "thirdUnit": 103, "baseId": 300, "baseLevel": 1},
     "compensateCoin": 5, "evolveData": {"resourceType": 2100001, "value": 300}},
    {"ageId": 12, "bgId": 2, "iconId": 2, "age": 2, "ambienceId": "amb_b",
     "enemyUnit": {"firstUnit": 201, "secondUnit": 202, "thirdUnit": 203, "baseId": 301, "baseLevel": 1},
     "playerUnit": {"firstUnit": 101, "secondUnit": 102, "thirdUnit": 103, "baseId": 300, "baseLevel": 3},
     "compensateCoin": 7, "evolveData": {"resourceType": 2100001, "value": 900}},
    {"ageId": 16, "bgId": 6, "iconId": 6, "age": 6, "ambienceId": "amb_f",
     "enemyUnit": {"firstUnit": 201, "secondUnit": 202, "thirdUnit": 203, "baseId": 301, "baseLevel": 1},
     "playerUnit": {"firstUnit": 101, "secondUnit": 102, "thirdUnit": 103, "baseId": 300, "baseLevel": 9},
     "compensateCoin": 9, "evolveData": {"resourceType": 2100001, "value": 1}}
  ],
  "EnemyTowerHpConfigs": [{"ageId": 11, "enemyHp": 1000}, {"ageId": 12, "enemyHp": 2000},
                          {"ageId": 11, "enemyHp": 5}, {"ageId": -1, "enemyHp": 77}],
  "TimelineScaleData": [
    {"timeline": 1, "ageBaseId1": 11, "ageBaseId2": 12, "ageBaseId3": 13, "ageBaseId4": 14, "ageBaseId5": 15,
     "ageBaseId6": 16, "numberAgeInTimeline": 6},
    {"timeline": 4, "ageBaseId1": 11, "ageBaseId2": 12, "ageBaseId3": 0, "ageBaseId4": 0, "ageBaseId5": 0,
     "ageBaseId6": 0, "numberAgeInTimeline": 2},
    {"timeline": 6, "ageBaseId1": 11, "ageBaseId2": 12, "ageBaseId3": 0, "ageBaseId4": 0, "ageBaseId5": 0,
     "ageBaseId6": 0, "numberAgeInTimeline": 2},
    {"timeline": 7, "ageBaseId1": 11, "ageBaseId2": 12, "ageBaseId3": 0, "ageBaseId4": 16, "ageBaseId5": 0,
     "ageBaseId6": -4, "numberAgeInTimeline": 0},
    {"timeline": 3, "ageBaseId1": 11, "ageBaseId2": 12, "ageBaseId3": 0, "ageBaseId4": 0, "ageBaseId5": 0,
     "ageBaseId6": 0, "numberAgeInTimeline": 2}
  ]
})";

class CampaignTablesTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Members are built in order of declaration, so the engine exists before the table is read and
  // is destroyed after it. The table is const, so a test that has to change it works on a copy.
  std::shared_ptr<const TimelineConfig> timelines = tables::From<TimelineConfig>(kTimelines);
};

TEST_F(CampaignTablesTest, AgeIndexPicksAnAgeIdAndEveryOtherIndexMeansTheSixth) {
  struct Case {
    int index;
    int ageId;
  };
  // Indexes 1 to 5 pick their own column and the others fall to the sixth, so 7, 0 and -1 all give
  // 16.
  for (Case c : {Case{1, 11}, Case{5, 15}, Case{6, 16}, Case{7, 16}, Case{0, 16}, Case{-1, 16}})
    EXPECT_EQ(timelines->GetAgeId(1, c.index), c.ageId) << "index " << c.index;
  EXPECT_EQ(timelines->GetAgeId(2, 1), -1) << "a timeline without a row";
  // Comparing the returned pointers shows that both indexes reach the same row.
  EXPECT_EQ(timelines->GetAgeData(1, 7), timelines->GetAgeData(1, 0));
  EXPECT_EQ(timelines->GetAgeData(1, 0)->ageId, 16);
  // The lookup has two steps and either can miss: timeline 1 does name an id for age 3, but the
  // age list has rows only for 11, 12 and 16. For timeline 2 the first step already fails.
  EXPECT_EQ(timelines->GetAgeData(1, 3), nullptr) << "age id 13 has no row";
  EXPECT_EQ(timelines->GetAgeData(2, 1), nullptr);
  EXPECT_EQ(timelines->GetTimelineData(2), nullptr);
}

// Timeline 6 gives 1000 x 1.2 x 1.2 = 1440. Timeline 4 has the power 0 and so equals timeline 3.
// The second tower row of age id 11, with 5 points, is passed over.
TEST_F(CampaignTablesTest, EnemyBaseHitPointsScaleFromTimelineFourInSinglePrecision) {
  struct Case {
    int timeline;
    std::int64_t hp;
  };
  // The first tower row of the age wins; 1.2 to the power t - 4 from timeline 4 on, truncated.
  for (Case c : {Case{3, 1000}, Case{4, 1000}, Case{6, 1440}})
    EXPECT_EQ(timelines->GetEnemyHp(c.timeline, 1), c.hp) << "timeline " << c.timeline;
  // The expected value repeats the single-precision product because the result is truncated: a
  // product a hair below 2880 would become 2879, so a literal would depend on rounding.
  EXPECT_EQ(timelines->GetEnemyHp(6, 2), static_cast<std::int64_t>(2000.0f * (1.2f * 1.2f)));
  EXPECT_EQ(timelines->GetEnemyHp(2, 1), 77) << "no timeline row: age id -1, which has a tower row here";
  EXPECT_EQ(timelines->GetEnemyHp(1, 3), 0) << "an age without a tower row";
}

TEST_F(CampaignTablesTest, TimelineListsAndCounts) {
  // Timeline 7 is in the table but 3 stands last, so row order decides: a new highest timeline
  // counts as the maximum only at the end of the list.
  EXPECT_EQ(timelines->GetMaxTimeline(), 3) << "the last row, even unsorted";
  auto ages = timelines->GetAllAge(7);
  // Ids of 0 or below mean no age. The columns 11, 12, 0, 16, 0, -4 leave three, and the list
  // closes the gap, so 16 moves from column 4 to position 2.
  ASSERT_EQ(ages.size(), 3u);
  EXPECT_EQ(ages[0]->ageId, 11);
  EXPECT_EQ(ages[2]->ageId, 16);
  // The key is the age id itself, not an index within a timeline.
  EXPECT_EQ(timelines->GetAmbienceId(12), "amb_b");

  // Convert rewrites rows, so it runs on a copy of the const table.
  auto converted = std::make_shared<TimelineConfig>(*timelines);
  converted->Convert();
  // The stored count of 0 is replaced by the number of ids above 0. Whether those ages have rows
  // does not matter: timeline 1 counts 6 although 13, 14 and 15 have none.
  EXPECT_EQ(converted->GetTimelineData(7)->numberAgeInTimeline, 3) << "ages 1, 2, 4 set";
  EXPECT_EQ(converted->GetTimelineData(1)->numberAgeInTimeline, 6);
}

TEST(UnitStatConfigTest, LookupsTakeTheFirstRowAndGiveZeroWithoutOne) {
  auto units = tables::From<UnitStatConfig>(R"({"items": [
    {"unitId": 5, "visualId": 50, "hp": 100, "damage": 12.5, "atkSpeed": 1.5, "atkRange": 4, "moveSpeed": 1.2,
     "meleeAtkRange": 0.9, "compensateRange": 0.3, "dropGold": 7, "costFood": 10, "projectileId": 8001,
     "unlockValue": 5000000000, "visualSize": 1.4},
    {"unitId": 5, "visualId": 51, "hp": 1, "damage": 1, "atkSpeed": 1, "atkRange": 1, "moveSpeed": 1,
     "meleeAtkRange": 1, "compensateRange": 1, "dropGold": 1, "costFood": 1, "projectileId": 1, "unlockValue": 1,
     "visualSize": 1}]})");
  // The second row repeats id 5 with other values, so a lookup that took the last match would give
  // 51 here and 1 for the food cost.
  EXPECT_EQ(units->GetVisualId(5), 50);
  EXPECT_EQ(units->GetCostFood(5), 10);
  EXPECT_EQ(units->GetDropGold(5), 7);
  EXPECT_EQ(units->GetProjectileId(5), 8001);
  // Five billion does not fit into 32 bits, so the value must stay 64-bit from the reader to the
  // result.
  EXPECT_EQ(units->GetUnlockData(5), 5000000000);
  EXPECT_FLOAT_EQ(units->GetVisualSize(5), 1.4f);
  EXPECT_EQ(units->GetCostFood(6), 0);
  EXPECT_EQ(units->GetVisualId(6), 0);

  auto stats = units->GetBaseUnitStat(5);
  // The stats come as a full set in a fixed order, with Hp first and LifeSteal last. Those without
  // a column in the table, such as CriticalChance, are 0.
  ASSERT_EQ(stats.size(), 23u);
  EXPECT_EQ(stats.Keys().front(), StatType::Hp);
  EXPECT_EQ(stats.Keys().back(), StatType::LifeSteal);
  EXPECT_FLOAT_EQ(stats.at(StatType::Damage), 12.5f);
  EXPECT_FLOAT_EQ(stats.at(StatType::CompensateRange), 0.3f);
  EXPECT_FLOAT_EQ(stats.at(StatType::CriticalChance), 0.0f);
  auto none = units->GetBaseUnitStat(6);
  // An unknown unit gets the same 23 keys with zeros, not an empty dictionary, so at() finds each
  // stat for it too.
  ASSERT_EQ(none.size(), 23u);
  for (auto& [type, value] : none) EXPECT_EQ(value, 0.0f);
}

TEST(UpgradeConfigTest, BaseHitPointsByLevelField) {
  auto upgrades = tables::From<UpgradeConfig>(R"({"items": [
    {"level": 1, "foodSpeed": 2.5, "goldCostForFood": {"resourceType": 2100001, "value": 100}, "playerHp": 1000,
     "goldCostForHp": {"resourceType": 2100001, "value": 300}},
    {"level": 2, "foodSpeed": 2.6, "goldCostForFood": {"resourceType": 2100001, "value": 110}, "playerHp": 1200,
     "goldCostForHp": {"resourceType": 2100003, "value": 320}}]})");
  // The level field is matched, not the position: level 2 is the row at position 1. A level
  // without a row gives 0.
  EXPECT_EQ(upgrades->GetLevelBaseHp(2), 1200);
  EXPECT_EQ(upgrades->GetLevelBaseHp(3), 0);
  EXPECT_EQ(upgrades->items[1].goldCostForHp.resourceType, ResourceID::Gem);
}

TEST(SpawnConfigTest, LookupsTakeTheFirstScheduleWhileCountsSumEveryOne) {
  const char* schedules = R"({"items": [
    {"age": 2, "SpawnElements": [{"time": 3, "unitId": 7, "count": 2, "waveIndex": 1},
                                 {"time": 30, "unitId": 0, "count": 1, "waveIndex": -1}]},
    {"age": 2, "SpawnElements": [{"time": 0, "unitId": 8, "count": 5, "waveIndex": 0}]},
    {"age": 3, "SpawnElements": [{"time": 1, "unitId": 8, "count": 0, "waveIndex": 2}]}]})";
  // One text feeds four table types, so a difference between their answers can only come from the
  // lookups.
  auto zombies = tables::From<ZombieSpawnConfig>(schedules);
  auto legends = tables::From<LegendSpawnConfig>(schedules);
  auto campaign = tables::From<SpawnConfig>(schedules);
  auto monster = tables::From<MonsterSpawnConfig>(schedules);
  // The lookups return raw pointers that own nothing, so the tables are kept in local variables
  // while the lists are read.
  for (auto* first : {zombies->GetSpawnElements(2), legends->GetSpawnElements(2), campaign->GetCurrentSpawnElement(2),
                      monster->GetCurrentSpawnElement(2)}) {
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 2u);
    // An element with unit 0 and wave -1 is kept as it was read, and its count goes into the
    // totals below.
    EXPECT_EQ((*first)[1].unitId, 0);
    EXPECT_EQ((*first)[1].waveIndex, -1);
  }
  // Age 2 has two schedules. The count adds 2 and 1 from the first and 5 from the second, while
  // the lookup above sees only the first.
  EXPECT_EQ(zombies->GetZombieNumber(2), 2 + 1 + 5);
  EXPECT_EQ(legends->GetLegendNumber(3), 0);
  // For an age without a schedule the count is 0 but the list lookup is null, so a caller has to
  // test the pointer before reading it.
  EXPECT_EQ(zombies->GetZombieNumber(9), 0);
  EXPECT_EQ(zombies->GetSpawnElements(9), nullptr);
  EXPECT_EQ(campaign->GetCurrentSpawnElement(9), nullptr);
}

TEST(TableReaderTest, ValuesMustHaveTheirTypes) {
  struct Case {
    std::string row;
    std::string expected;
  };
  // Builds a valid row and leaves its brace open, so that override can add one more member before
  // the text is closed. A repeated name replaces the valid value, so each override spoils a single
  // field.
  auto unit = [](const std::string& override) {
    std::string row = R"({"unitId": 1, "visualId": 1, "hp": 1, "damage": 1, "atkSpeed": 1, "atkRange": 1,
      "moveSpeed": 1, "meleeAtkRange": 1, "compensateRange": 1, "dropGold": 1, "costFood": 1, "projectileId": 1,
      "unlockValue": 1, "visualSize": 1)";
    return R"({"items": [)" + row + override + "}]}";
  };
  // The value 3,000,000,000 lies above the 32-bit limit of 2,147,483,647. The case with an empty
  // override is the control: the base row alone must read without an error.
  const std::vector<Case> cases = {
      {unit(R"(, "unitId": 1.5)"), "row items[0], field unitId: expected an integer, got 1.5"},
      {unit(R"(, "costFood": 3000000000)"), "row items[0], field costFood: integer out of 32-bit range"},
      {unit(R"(, "visualSize": true)"), "row items[0], field visualSize: expected a number, got true"},
      {unit(""), ""},
      {R"({"items": [3]})", "Design table GameData.UnitStatConfig, row items[0]: expected an object"},
      {R"({"item": []})", "Design table GameData.UnitStatConfig, field items: missing"},
      {R"({"items": {}})", "field items: expected an array"},
  };
  for (const Case& c : cases) {
    std::string error = tables::ErrorOf<UnitStatConfig>(c.row);
    // An empty text is found in any string, so find would pass the control case whatever the
    // message was; it needs an exact comparison.
    if (c.expected.empty())
      EXPECT_EQ(error, "");
    else
      EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
  }
  // The last duplicate member of an object wins, as JSON readers do.
  EXPECT_EQ(tables::From<UnitStatConfig>(unit(R"(, "unitId": 9)"))->items[0].unitId, 9);
  // Enumerations read from their number or their name.
  auto talents = tables::From<TalentDataConfig>(R"({"items": [
      {"nodeId": 1, "statType": "CriticalDamage", "accumulate": [0.1]},
      {"nodeId": 2, "statType": 17, "accumulate": [0.1]}], "talentTreeConfig": []})");
  // The first row gives its stat by name and the second by number; both end as the same enum type,
  // and 17 reads as BlockChance.
  EXPECT_EQ(talents->GetStatTypeById(1), StatType::CriticalDamage);
  EXPECT_EQ(talents->GetStatTypeById(2), StatType::BlockChance);
  // A number without an enumerator must be refused while the table is read, not cast into a stat
  // that no rule knows.
  EXPECT_NE(tables::ErrorOf<TalentDataConfig>(
                R"({"items": [{"nodeId": 1, "statType": 40, "accumulate": []}], "talentTreeConfig": []})")
                .find("field statType: undefined value 40"),
            std::string::npos);
}

}  // namespace
