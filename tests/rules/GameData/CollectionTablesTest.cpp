/*
 * Checks lookups and random draws on the collection tables against small JSON tables written
 * inline, so every expected number can be worked out from the rows beside it. A test turns its
 * JSON into a typed table with tables::From and then queries it directly, without a config
 * manager. Tests of a draw first script the shared Random source and then draw, so the roll is
 * known. Much of the rest pins what a lookup gives for an unknown key: null, a default value, an
 * empty list or an exception, depending on the method.
 */
#include <gtest/gtest.h>

#include "TableFixtures.h"

namespace {

using engine::Random;

class CollectionTablesTest : public ::testing::Test {
 protected:
  // Belongs to the fixture, so it exists before a test body starts and each test gets a fresh one.
  engine::Engine engine;
};

// Puts goldRings Gold rings with ids from 501 upwards ahead of two fixed items. Each generated row
// ends in a comma, which stays valid JSON because the fixed rows follow, even when goldRings is 0.
std::string EquipmentJson(int goldRings) {
  std::string items;
  // Counting from 1 makes the ring at index n carry id 501 + n, so index 4 of five rings is 505.
  for (int k = 1; k <= goldRings; ++k)
    items += R"({"id": )" + std::to_string(500 + k) + R"(, "rarity": 3, "eqmType": 5, "heroOpts": [7],
      "passiveOpts": [7, 7, 3]},)";
  return R"({"items": [)" + items + R"(
      {"id": 1, "rarity": 3, "eqmType": 1, "heroOpts": [], "passiveOpts": []},
      {"id": 2, "rarity": 1, "eqmType": 5, "heroOpts": [], "passiveOpts": []}],
    "eqmOptList": [{"id": 3, "statType": 1, "baseValue": 0.1, "stepValue": 0.02},
                   {"id": 7, "statType": 0, "baseValue": 0.5, "stepValue": 0.25}],
    "eqmGachaList": [{"age": 1, "rarityWeight": [0, 0, 0, 5]}, {"age": 2, "rarityWeight": [10, 0, 0, 0]},
                     {"age": 3, "rarityWeight": [4, 3, 2, 1]}],
    "eqmUpgradeConfig": [{"id": 1, "fragmentRequired": [1, 2, 4]}]})";
}

// The order matters twice: a draw pairs position i here with rarityWeight[i], and the percent
// table must list its keys in this same order.
const std::vector<Rarity> kRarities = {Rarity::Grey, Rarity::Blue, Rarity::Purple, Rarity::Gold};

TEST_F(CollectionTablesTest, EquipmentRarityDrawIncludesBothEndsAndFallsBackToGrey) {
  auto equipment = tables::From<EquipmentDataConfig>(EquipmentJson(5));
  struct Case {
    int age;
    float roll;
    Rarity expected;
  };
  // A draw picks the first rarity whose running weight total is above the roll. For age 3 the
  // totals are 4, 7, 9 and 10, so 4.0 is already Blue, 7.0 is Purple and 9.5 is Gold. A roll of
  // 10.0 is above no bucket and ends as Grey. For age 1 the totals are 0, 0, 0 and 5, so even a
  // roll of 0.0 passes the three empty buckets.
  const std::vector<Case> cases = {
      {1, 0.0f, Rarity::Gold},  {1, 2.5f, Rarity::Gold},  {1, 5.0f, Rarity::Grey},  // the total itself
      {2, 10.0f, Rarity::Grey}, {2, 0.0f, Rarity::Grey},  {3, 0.0f, Rarity::Grey},  // weights 4 3 2 1
      {3, 4.0f, Rarity::Blue},  {3, 6.99f, Rarity::Blue}, {3, 7.0f, Rarity::Purple},
      {3, 9.5f, Rarity::Gold},  {3, 10.0f, Rarity::Grey},
  };
  for (const Case& c : cases) {
    // Scripted right before the draw that uses it, one value for one draw, so no case depends on
    // the roll of another.
    Random::Source().ScriptFloats({c.roll});
    EXPECT_EQ(equipment->GetEqmGachaData(c.age)->GetGachaRarityIndex(kRarities), c.expected)
        << "age " << c.age << " roll " << c.roll;
  }
  EXPECT_EQ(equipment->GetEqmGachaData(9), nullptr);
  auto percent = equipment->GetRarityPercentByLevel(3);
  EXPECT_EQ(percent.Keys(), kRarities);
  // The value is the raw weight, 2 out of age 3's total of 10, not a share such as 0.2.
  EXPECT_FLOAT_EQ(percent.at(Rarity::Purple), 2.0f);
  // An unknown age throws here, while GetEqmGachaData answers the same age with null, so callers
  // must handle the two differently.
  EXPECT_THROW(equipment->GetRarityPercentByLevel(9), std::out_of_range);
}

TEST_F(CollectionTablesTest, EquipmentItemsByRarityTypeAndIndex) {
  auto five = tables::From<EquipmentDataConfig>(EquipmentJson(5));
  EXPECT_EQ(five->GetEqmInfo(Rarity::Gold, EqmType::Ring, 4).id, 505);
  EXPECT_EQ(five->GetEqmInfo(Rarity::Gold, EqmType::Ring, 0).id, 501);
  auto four = tables::From<EquipmentDataConfig>(EquipmentJson(4));
  // With four rings the valid indexes are 0 to 3; 4 is the first one past the end and -1 lies
  // below the start.
  for (int index : {4, -1}) {
    // A try block rather than EXPECT_THROW, because the message is compared too. ADD_FAILURE
    // reports the case where nothing was thrown.
    try {
      four->GetEqmInfo(Rarity::Gold, EqmType::Ring, index);
      ADD_FAILURE() << "index " << index << " should be out of range";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "The eqmIndex is out of range.");
    }
  }
  EXPECT_EQ(five->GetEqmTypeById(2), EqmType::Ring);
  // An unknown id gives the enum's zero value and not an error, so a caller cannot tell a missing
  // item by the type alone.
  EXPECT_EQ(five->GetEqmTypeById(99), static_cast<EqmType>(0));
  EXPECT_EQ(five->GetRarityById(1), Rarity::Gold);
  EXPECT_EQ(five->GetRarityById(99), Rarity::Grey);

  // The result keeps the length and order of the requested ids. The repeated 7 yields the same
  // option twice, and id 4, which has no row, leaves a null slot that callers must check.
  auto options = five->GetListOpt({7, 7, 3, 4});
  ASSERT_EQ(options.size(), 4u);
  EXPECT_EQ(options[0], options[1]);
  EXPECT_EQ(options[2]->id, 3);
  EXPECT_EQ(options[3], nullptr);
  EXPECT_FLOAT_EQ(options[0]->GetPassiveOptValue(0), 0.5f);
  // Passive values grow linearly from level 0: 0.5 + 2 * 0.25 = 1.0. The hero value below is the
  // base value alone.
  EXPECT_FLOAT_EQ(options[0]->GetPassiveOptValue(2), 1.0f);
  EXPECT_FLOAT_EQ(options[0]->GetHeroOptValue(), 0.5f);
}

// Each gacha level covers one situation: level 1 starts with a zero weight, level 2 holds runes of
// one rarity, level 3 mixes rarities and names id 9, which has no rune, and level 4 has a total
// weight of 0.
const char* kRunes = R"({
  "items": [{"id": 1, "rarity": 0, "opts": [10]}, {"id": 2, "rarity": 1, "opts": [10, 11]},
            {"id": 3, "rarity": 1, "opts": []}, {"id": 4, "rarity": 3, "opts": []}],
  "OptList": [{"id": 10, "stat": 0, "accumulate": [0.1, 0.2, 0.4]}, {"id": 11, "stat": 15, "accumulate": [0.01]}],
  "GachaList": [
    {"level": 1, "numberGachaRequired": 0, "gachaList": [{"id": 1, "weight": 0}, {"id": 2, "weight": 3},
                                                          {"id": 3, "weight": 1}]},
    {"level": 2, "numberGachaRequired": 10, "gachaList": [{"id": 2, "weight": 5}, {"id": 3, "weight": 2}]},
    {"level": 3, "numberGachaRequired": 30, "gachaList": [{"id": 4, "weight": 1}, {"id": 1, "weight": 6},
                                                          {"id": 9, "weight": 2}, {"id": 2, "weight": 1}]},
    {"level": 4, "numberGachaRequired": 60, "gachaList": [{"id": 1, "weight": 0}]}],
  "CommonRuneConfigs": [{"fragmentRequired": [1, 2], "CostGacha_1": {"resourceType": 2100003, "value": 30},
                         "CostGacha_10": {"resourceType": 2100003, "value": 270}}]
})";

TEST_F(CollectionTablesTest, RuneDrawNeverPicksAZeroWeight) {
  auto runes = tables::From<RuneDataConfig>(kRunes);
  const GachaData& level1 = runes->GetGachaData(1);
  struct Case {
    int roll;
    int rune;
  };
  // The weights 0, 3, 1 give running totals 0, 3, 4, so rolls 0 to 2 land on rune 2 and roll 3 on
  // rune 3. Roll 0 must not stop at rune 1, whose total of 0 is not above it.
  for (Case c : {Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{3, 3}}) {
    Random::Source().ScriptInts({c.roll});
    EXPECT_EQ(level1.Gacha(), c.rune) << "roll " << c.roll;
  }
  EXPECT_EQ(runes->GetGachaData(4).Gacha(), 0) << "weights adding up to 0 draw nothing";
  // Addresses are compared, which shows that the very same row is returned and not an equal one.
  EXPECT_EQ(&runes->GetGachaData(99), &runes->GetGachaData(1)) << "an unknown level falls back to the first row";
}

TEST_F(CollectionTablesTest, RuneLookupsAndDrawRates) {
  auto runes = tables::From<RuneDataConfig>(kRunes);
  EXPECT_EQ(runes->GetRuneInfo(2)->opts.size(), 2u);
  EXPECT_EQ(runes->GetRuneInfo(5), nullptr);
  EXPECT_EQ(runes->GetRarityById(4), Rarity::Gold);
  EXPECT_EQ(runes->GetRarityById(5), Rarity::Grey);
  // Runes come back in table order, so id 2 precedes id 3.
  auto blue = runes->GetRuneInfoByRarity(Rarity::Blue);
  ASSERT_EQ(blue.size(), 2u);
  EXPECT_EQ(blue[1]->id, 3);
  auto options = runes->GetListOpt({11, 12});
  EXPECT_EQ(options[0]->stat, StatType::CriticalChance);
  EXPECT_EQ(options[1], nullptr);

  EXPECT_FLOAT_EQ(options[0]->GetValue(0), 0.01f);
  {
    // The inner block limits the capture to this one failing call, which must both log an error
    // and throw. Option 11 has a single accumulate value, so index 0 is valid and index 1 is not.
    engine::LogCapture log;
    EXPECT_THROW(options[0]->GetValue(1), std::out_of_range);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Level out of index Stat"));
  }

  auto onlyBlue = runes->GetRarityPercentByLevel(2);
  EXPECT_EQ(onlyBlue.Keys(), std::vector<Rarity>{Rarity::Blue});
  // Weights of the same rarity are added up: runes 2 and 3 are both Blue, giving 5 + 2 = 7.
  EXPECT_FLOAT_EQ(onlyBlue.at(Rarity::Blue), 7.0f);
  // Rarities in order of first appearance; an id without a rune counts as Grey.
  auto mixed = runes->GetRarityPercentByLevel(3);
  EXPECT_EQ(mixed.Keys(), (std::vector<Rarity>{Rarity::Gold, Rarity::Grey, Rarity::Blue}));
  // Rune 1 is Grey with weight 6 and the unknown id 9 adds its 2, making 8.
  EXPECT_FLOAT_EQ(mixed.at(Rarity::Grey), 8.0f);
  auto rates = runes->GetGachaRateConfig();
  EXPECT_EQ(rates.Keys(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_THROW(runes->GetRarityPercentByLevel(5), std::out_of_range);
}

TEST_F(CollectionTablesTest, SkipRewardsSumTheAgeAndEveryLaterAge) {
  // Two entries share timeline 2 and the second is empty. The sums below hold only if the first
  // entry is the one used.
  auto skills = tables::From<SkillCommonConfig>(R"({
    "items": [{"fragmentRequired": [1, 2], "costGacha_1": {"resourceType": 2100006, "value": 100},
               "costGacha_10": {"resourceType": 2100006, "value": 900}}],
    "skillResourceConfigs": [
      {"timeline": 2, "configItems": [
        {"age": 1, "resourceData": [{"resourceType": 2100003, "value": 10}, {"resourceType": 2100006, "value": 5}]},
        {"age": 2, "resourceData": [{"resourceType": 2100003, "value": 20}, {"resourceType": 0, "value": 9},
                                    {"resourceType": 2100006, "value": 0}]},
        {"age": 3, "resourceData": [{"resourceType": 2100006, "value": 7}]}]},
      {"timeline": 2, "configItems": []}]})");
  // Starting at age 1, Gem sums to 10 + 20 = 30 and Essence to 5 + 0 + 7 = 12. The entry with
  // resource type 0 stays as a key of its own, in order of first appearance.
  auto all = skills->GetSkipRewardData(2, 1);
  EXPECT_EQ(all.Keys(), (std::vector<ResourceID>{ResourceID::Gem, ResourceID::Essence, static_cast<ResourceID>(0)}));
  EXPECT_EQ(all.at(ResourceID::Gem), 30);
  EXPECT_EQ(all.at(ResourceID::Essence), 12);
  auto last = skills->GetSkipRewardData(2, 3);
  EXPECT_EQ(last.size(), 1u);
  EXPECT_EQ(last.at(ResourceID::Essence), 7);
  EXPECT_TRUE(skills->GetSkipRewardData(5, 1).empty());

  // Unlike the skip sum, this reads a single age and filters it: the type 0 entry and the Essence
  // entry with value 0 are dropped, leaving the 20 Gem.
  auto age2 = skills->GetRewardData(2, 2);
  ASSERT_EQ(age2.size(), 1u) << "rewards without a type or an amount are left out";
  EXPECT_EQ(age2[0], (ResourceData{ResourceID::Gem, 20}));
  EXPECT_TRUE(skills->GetRewardData(5, 1).empty());
}

TEST_F(CollectionTablesTest, TalentLookups) {
  auto talents = tables::From<TalentDataConfig>(R"({
    "items": [{"nodeId": 1, "statType": 0, "accumulate": [0.1, 0.25, 0.5]},
              {"nodeId": 2, "statType": 21, "accumulate": [1]}],
    "talentTreeConfig": [
      {"groupIndex": 0, "nodeDataItems": [{"nodeId": 1, "preTalentId": [], "requireFull": false}]},
      {"groupIndex": 1, "nodeDataItems": [{"nodeId": 2, "preTalentId": [1], "requireFull": true},
                                          {"nodeId": 3, "preTalentId": [1, 2], "requireFull": false}]}]})");
  EXPECT_EQ(talents->GetStatTypeById(2), StatType::SkipTimeline);
  EXPECT_EQ(talents->GetStatTypeById(9), StatType::Hp);
  EXPECT_EQ(talents->GetNodeMaxLevel(1), 3);
  EXPECT_EQ(talents->GetNodeMaxLevel(9), 0);
  EXPECT_EQ(talents->GetStatValues(9), nullptr);
  // Levels count from 1 here, so level 2 reads accumulate[1], which is 0.25. Node 1 has three
  // values, which makes level 4 the first to throw.
  EXPECT_FLOAT_EQ(talents->GetCurrentStatValue(1, 2), 0.25f);
  // An unknown node is worth 0 at any level asked here, and does not throw as a level beyond the
  // end does.
  EXPECT_EQ(talents->GetCurrentStatValue(9, 0), 0.0f);
  EXPECT_EQ(talents->GetCurrentStatValue(9, 2), 0.0f);
  EXPECT_THROW(talents->GetCurrentStatValue(1, 4), std::out_of_range);
  // The first group has no group before it and counts 0; for group 1 the count is the single node
  // of group 0.
  EXPECT_EQ(talents->GetPreGroupNodeCount(0), 0);
  EXPECT_EQ(talents->GetPreGroupNodeCount(1), 1);
  EXPECT_EQ(talents->GetGroupNodeCount(1), 2);
  // A node with an empty prerequisite list gives null, just like a node that is not in the group
  // or a group that does not exist. Callers therefore test for null, not for an empty array.
  EXPECT_EQ(talents->GetPreNodeIdArray(0, 1), nullptr);
  EXPECT_EQ(*talents->GetPreNodeIdArray(1, 3), (std::vector<int>{1, 2}));
  EXPECT_EQ(talents->GetPreNodeIdArray(1, 1), nullptr);
  EXPECT_EQ(talents->GetPreNodeIdArray(4, 2), nullptr);
}

TEST_F(CollectionTablesTest, HeroAndBossLookups) {
  auto heroes = tables::From<HeroDataConfig>(R"({"items": [{"unitId": 3000002, "hpMod": 5, "damageMod": 3},
                                                           {"unitId": 3000001, "hpMod": 6, "damageMod": 2}]})");
  // Ids keep the order of the rows and are not sorted.
  EXPECT_EQ(heroes->GetHeroIds(), (std::vector<int>{3000002, 3000001}));
  EXPECT_FLOAT_EQ(heroes->GetHeroDataItem(3000001)->hpMod, 6.0f);
  EXPECT_EQ(heroes->GetHeroDataItem(3000003), nullptr);
  auto bosses = tables::From<BossDataConfig>(R"({"items": [{"age": 2, "bossId": 4000004, "scaleDamage": 1.5,
    "scaleHealth": 2, "projectileBossData": [{"projectileId": 8141, "projectileScale": 1},
                                             {"projectileId": 8143, "projectileScale": 2.5}]}]})");
  EXPECT_EQ(bosses->GetBossDataConfigItem(2)->projectileBossData.size(), 2u);
  EXPECT_EQ(bosses->GetBossDataConfigItem(1), nullptr);
  auto dungeons = tables::From<DungeonConfig>(R"({"items": [{"dungeonModeId": 4101,
    "dailyResData": {"resourceType": 2100005, "value": 3}, "freeAdsNumber": 2, "modeData": [
      {"age": 1, "bgId": 1, "baseId": 300011, "baseLevel": 1, "foodLevel": 5,
       "playerUnit": {"firstUnit": 100111, "secondUnit": 100112, "thirdUnit": 100113},
       "rewardData": {"resourceType": 2100006, "value": 60}}]}]})");
  EXPECT_EQ(dungeons->items[0].GetRewardDataByAge(1)->value, 60);
  EXPECT_EQ(dungeons->items[0].GetRewardDataByAge(2), nullptr);
}

}  // namespace
