/*
 * Checks the static lookups that lead from a dungeon mode id to its row and from a stage age to
 * that stage's firstUnit. The fixture writes a small table to a temporary folder and loads it
 * through the config manager before each test. That load has to come first: the lookups take no
 * table argument, and the expected pointers are addresses inside the manager's own table.
 */
#include <gtest/gtest.h>

#include "TableFixtures.h"
#include "rules/GameData/DungeonHelper.h"

namespace {

std::string Stage(int age, int firstUnit) {
  return R"({"age": )" + std::to_string(age) + R"(, "bgId": 1, "baseId": 300011, "baseLevel": 1, "foodLevel": 1,
    "playerUnit": {"firstUnit": )" +
         std::to_string(firstUnit) + R"(, "secondUnit": 2, "thirdUnit": 3},
    "rewardData": {"resourceType": 2100006, "value": 10}})";
}

std::string Mode(int id, const std::string& stages) {
  return R"({"dungeonModeId": )" + std::to_string(id) +
         R"(, "dailyResData": {"resourceType": 2100005, "value": 3}, "freeAdsNumber": 2, "modeData": [)" + stages +
         "]}";
}

class DungeonHelperTest : public tables::ConfigTest {
 protected:
  fixtures::TempDir assets;
  void SetUp() override {
    // Id 4101 occurs twice, and age 2 occurs twice inside its first row. A lookup that took the
    // last match would return the row without stages, or unit 99 instead of 12.
    assets.Write("GameData.DungeonConfig.json",
                 R"({"items": [)" + Mode(4101, Stage(1, 11) + "," + Stage(2, 12) + "," + Stage(2, 99)) + "," +
                     Mode(4102, Stage(3, 23)) + "," + Mode(4103, Stage(1, 31)) + "," + Mode(4101, "") + "]}");
    UseAssets(assets.Path());
    auto load = configs->LoadDungeonConfig();
    tables::Run(engine, load);
    ASSERT_EQ(tables::FailureOf(load), "");
  }
};

TEST_F(DungeonHelperTest, LooksDungeonsUpByModeIdAndStagesByAge) {
  const auto& modes = configs->GetDungeonConfig()->items;
  EXPECT_EQ(DungeonHelper::GetDungeonModeData(4101), &modes[0]) << "the first row with the id";
  EXPECT_EQ(DungeonHelper::GetDungeonModeData(4103), &modes[2]);
  EXPECT_EQ(DungeonHelper::GetDungeonModeData(4200), nullptr);

  EXPECT_EQ(DungeonHelper::GetZombieFirstUnitId(2), 12) << "the first stage with the age";
  EXPECT_EQ(DungeonHelper::GetZombieFirstUnitId(3), 0) << "the Legend stage of age 3 does not count";
  EXPECT_EQ(DungeonHelper::GetLegendFirstUnitId(3), 23);
  EXPECT_EQ(DungeonHelper::GetLegendFirstUnitId(1), 0);
}

}  // namespace
