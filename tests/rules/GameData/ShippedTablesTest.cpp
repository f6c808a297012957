/*
 * Holds the shipped design tables to the promises that the game rules and the tables make to each
 * other. The fixture loads the real assets as the start-up does, and each test then follows ids
 * from one table into the next: campaign ages to units and spawn schedules, dungeon stages to
 * spawn, boss and gacha data, runes to shop offers. Other checks compare values for balance, such
 * as rising prices and enemy strength. A failure here therefore often points to edited data and
 * not to code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "TableFixtures.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/GameConfigUtils.h"

namespace {

class ShippedTablesTest : public tables::ShippedConfigTest {
 protected:
  // What an enemy of that campaign age meets the player with, after the enemy scaling.
  float EnemyHp(int timeline, int unitId) const {
    // The factor stays 1 up to timeline 4 and then grows by a fifth with each timeline. Timeline 5
    // gives 1.2, and timeline 25 gives 1.2 to the power of 21, about 46.
    float scale = timeline < 4 ? 1.0f : std::pow(1.2f, static_cast<float>(timeline - 4));
    return configs->GetUnitStatConfig()->GetStatByUnitId(unitId, StatType::Hp) * scale;
  }
};

TEST_F(ShippedTablesTest, EveryTableLoadsAndTheSkillRowsAreCached) {
  for (auto& [type, name] : engine::EnumNames<SkillType>::values) {
    auto rows = configs->GetSkillDataConfigItems(type);
    // The engine is not stepped here, so the task must already be finished. The assertion also
    // keeps Result from being asked of an unfinished task.
    ASSERT_TRUE(rows.IsCompleted()) << name << " rows are cached by the start-up";
    EXPECT_EQ(rows.Result()->size(), 20u) << name;
  }
  for (const auto& server : configs->GetApiUtilsConfigInfo()->items) EXPECT_EQ(server.apiHost, "127.0.0.1");
  // This table is requested here as a load task of its own, so the engine has to step until the
  // task completes.
  auto gift = configs->LoadApiGiftCodeConfig();
  tables::Run(engine, gift);
  EXPECT_EQ(gift.Result()->FirstOnlyConfig().apiHost, "127.0.0.1");
}

TEST_F(ShippedTablesTest, TheCampaignHasThirtyTimelinesOfFourAgesWithEverythingTheyName) {
  const auto& timelines = *configs->GetTimelineConfig();
  const auto& units = *configs->GetUnitStatConfig();
  const auto& spawns = *configs->GetSpawnConfig();
  ASSERT_GE(timelines.GetMaxTimeline(), 30) << "features unlock up to timeline 30";
  // Lives outside both loops, so prices must also rise from the last age of one timeline to the
  // first age of the next. Starting at 0 makes the very first price positive too.
  std::int64_t previousEvolve = 0;
  // Timelines and ages both count from 1. The null checks inside are assertions because the lines
  // after them dereference the pointers.
  for (int t = 1; t <= timelines.GetMaxTimeline(); ++t) {
    ASSERT_NE(timelines.GetTimelineData(t), nullptr) << t;
    EXPECT_EQ(timelines.GetTimelineData(t)->numberAgeInTimeline, Constants::MAX_AGE_TEST) << t;
    for (int a = 1; a <= Constants::MAX_AGE_TEST; ++a) {
      const AgeData* age = timelines.GetAgeData(t, a);
      ASSERT_NE(age, nullptr) << t << "/" << a;
      EXPECT_EQ(age->age, a);
      // Bases have rows in the same stat table as units, so all eight ids of an age are looked up
      // alike.
      for (int id :
           {age->playerUnit.firstUnit, age->playerUnit.secondUnit, age->playerUnit.thirdUnit, age->playerUnit.baseId,
            age->enemyUnit.firstUnit, age->enemyUnit.secondUnit, age->enemyUnit.thirdUnit, age->enemyUnit.baseId})
        EXPECT_NE(units.GetUnitStatData(id), nullptr) << id;
      EXPECT_GT(timelines.GetEnemyHp(t, a), 0);
      // Prices grow with the campaign.
      EXPECT_GT(age->evolveData.value, previousEvolve) << t << "/" << a;
      previousEvolve = age->evolveData.value;
      // Schedules are found by the ageId of the row, not by the age number a, which starts again
      // at 1 in each timeline.
      const auto* schedule = spawns.GetCurrentSpawnElement(age->ageId);
      ASSERT_NE(schedule, nullptr) << age->ageId;
      for (const SpawnElement& e : *schedule) {
        // An entry with unit id 0 names no unit, so there is no stat row to require.
        if (e.unitId != 0) {
          EXPECT_NE(units.GetUnitStatData(e.unitId), nullptr) << e.unitId;
        }
      }
    }
  }
}

TEST_F(ShippedTablesTest, ANewPlayerMeetsWeakerEnemiesThanTheirOwnUnits) {
  const auto& timelines = *configs->GetTimelineConfig();
  const auto& units = *configs->GetUnitStatConfig();
  const AgeData& first = *timelines.GetAgeData(1, 1);
  // The enemy factor is 1 in timeline 1, so this compares the plain table values.
  EXPECT_LT(EnemyHp(1, first.enemyUnit.firstUnit), units.GetStatByUnitId(first.playerUnit.firstUnit, StatType::Hp));
  EXPECT_LT(units.GetStatByUnitId(first.enemyUnit.firstUnit, StatType::Damage),
            units.GetStatByUnitId(first.playerUnit.firstUnit, StatType::Damage));
  // The first battle: the player base outlasts the enemy base, and the first unit is affordable at once.
  const auto& upgrades = *configs->GetUpgradeConfig();
  EXPECT_GT(upgrades.GetLevelBaseHp(first.playerUnit.baseLevel), timelines.GetEnemyHp(1, 1));
  EXPECT_GT(units.GetCostFood(first.playerUnit.firstUnit), Constants::PRE_FOOD_VALUE);
  // Later, enemy strength follows the player's own units of the same age, through the timeline scaling.
  const AgeData& late = *timelines.GetAgeData(25, 3);
  // At timeline 25 the enemy value is multiplied by about 46. To stay between 0.7 and 1.1 of the
  // player's unit, the table must give the enemy roughly 1.5 to 2.4 percent of that unit's hit
  // points.
  float ratio = EnemyHp(25, late.enemyUnit.thirdUnit) / units.GetStatByUnitId(late.playerUnit.thirdUnit, StatType::Hp);
  EXPECT_GT(ratio, 0.7f);
  EXPECT_LT(ratio, 1.1f);
}

TEST_F(ShippedTablesTest, DungeonsEventAndHeroesAreComplete) {
  const auto& dungeons = configs->GetDungeonConfig()->items;
  ASSERT_EQ(dungeons.size(), 3u);
  EXPECT_EQ(dungeons[0].dungeonModeId, 4101);
  EXPECT_EQ(dungeons[1].dungeonModeId, 4102);
  EXPECT_EQ(dungeons[2].dungeonModeId, 4103);
  // Stages are stored from index 0, while the spawn tables count from 1, so stage s is looked up
  // as s + 1. A mode with more stages than its spawn table covers would fail here.
  for (std::size_t s = 0; s < dungeons[0].modeData.size(); ++s)
    EXPECT_GT(configs->GetZombieSpawnConfig()->GetZombieNumber(static_cast<int>(s) + 1), 0);
  for (std::size_t s = 0; s < dungeons[1].modeData.size(); ++s)
    EXPECT_GT(configs->GetLegendSpawnConfig()->GetLegendNumber(static_cast<int>(s) + 1), 0);
  // Each stage of this mode needs both a boss row and a gacha row for its age. Adding a stage
  // means extending both tables.
  for (std::size_t s = 0; s < dungeons[2].modeData.size(); ++s) {
    int age = static_cast<int>(s) + 1;
    ASSERT_NE(configs->GetBossDataConfig()->GetBossDataConfigItem(age), nullptr) << age;
    EXPECT_NE(configs->GetEquipmentDataConfig()->GetEqmGachaData(age), nullptr) << age;
  }
  const auto& event = configs->GetMonsterTimelineConfig()->items;
  // The row position plus one is the key of the event's spawn schedule, so each row needs a
  // schedule under that number.
  for (std::size_t a = 0; a < event.size(); ++a)
    EXPECT_NE(configs->GetMonsterSpawnConfig()->GetCurrentSpawnElement(static_cast<int>(a) + 1), nullptr);

  auto heroIds = configs->GetHeroDataConfig()->GetHeroIds();
  std::set<int> heroes(heroIds.begin(), heroIds.end());
  EXPECT_TRUE(heroes.count(Constants::DEFAULT_HERO_ID));
  EXPECT_TRUE(heroes.count(GameConfigUtils::HERO_PREMIUM_ID));
  EXPECT_NE(configs->GetUnitStatConfig()->GetUnitStatData(1000001), nullptr) << "the decoy";
  EXPECT_NE(configs->GetUnitStatConfig()->GetUnitStatData(4000004), nullptr) << "the boss that walks at once";
}

TEST_F(ShippedTablesTest, CollectionsAndShopHoldWhatTheRulesIndex) {
  const auto& equipment = *configs->GetEquipmentDataConfig();
  // Walks each pair of rarity and type. A lookup that throws is reported with the names of the
  // pair that failed.
  for (auto& [rarity, r] : engine::EnumNames<Rarity>::values)
    for (auto& [type, t] : engine::EnumNames<EqmType>::values)
      EXPECT_NO_THROW(equipment.GetEqmInfo(rarity, type, 4)) << r << " " << t;
  for (const EqmOptInfo& option : equipment.eqmOptList)  // life steal plays no part in a fight
    EXPECT_NE(option.statType, StatType::LifeSteal) << "option " << option.id;

  const auto& shop = *configs->GetShopConfig();
  EXPECT_GE(shop.flashSalePackIAP.size(), 10u);
  // FirstOrNull gives a pointer, so the expectation fails when no offer has that id.
  for (int id : {700, 701, 702})
    EXPECT_TRUE(FirstOrNull(shop.flashSalePremiumIAP, [&](const FlashSalePremiumIAP& p) { return p.id == id; })) << id;
  auto* refilled = FirstOrNull(shop.items, [](const ResourcePackIAP& p) { return p.id == 4; });
  ASSERT_NE(refilled, nullptr);
  EXPECT_TRUE(refilled->IsAdsPack());
  // An age without a pack would give an empty list, so each age from 1 to 6 needs at least one
  // row.
  for (int age = 1; age <= 6; ++age) EXPECT_FALSE(shop.GetRemoveAdsPacks(age).empty()) << age;
  const auto& runes = *configs->GetRuneConfig();
  // An offer is tied to its rune by an equal id. A new purple or gold rune therefore needs a flash
  // sale pack with the same id.
  for (Rarity rarity : {Rarity::Purple, Rarity::Gold})
    for (const RuneInfo* rune : runes.GetRuneInfoByRarity(rarity))
      EXPECT_TRUE(FirstOrNull(shop.flashSalePackIAP, [&](const FlashSalePackIAP& p) { return p.id == rune->id; }))
          << "offer of rune " << rune->id;

  const auto& quests = *configs->GetQuestConfig();
  EXPECT_GE(quests.FirstOnlyConfig().numberDailyQuest, 3);
  EXPECT_EQ(configs->GetSevenDayLoginConfig()->GetData().rewardDatas.size(), 7u);
  EXPECT_GE(configs->GetLuckyWheelConfig()->items.size(), 5u);
  EXPECT_FALSE(configs->GetTalentDataConfig()->items.empty());
}

}  // namespace
