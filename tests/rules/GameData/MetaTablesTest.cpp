/*
 * Exercises the lookups and weighted draws of the smaller design tables on JSON written in the
 * tests. Most tables are parsed straight from text with tables::From, while the mission draws go
 * through the config manager and so need a loaded asset folder. Random results are made exact by
 * scripting the engine's random source before the call, so the number and order of scripted values
 * follow the draws the rules make. The tests also fix what a lookup gives without a match: a null
 * pointer, an empty list, a default record or an exception.
 */
#include <gtest/gtest.h>

#include "TableFixtures.h"
#include "core/Data/Player.h"

namespace {

using engine::Random;

class MetaTablesTest : public ::testing::Test {
 protected:
  engine::Engine engine;
};

// Builds one pack row whose store ids both derive from product, so "speed" gives "speed" and
// "ios.speed". The text in fields is inserted as it stands and must be valid JSON members without
// a trailing comma.
std::string Pack(const std::string& product, const std::string& fields) {
  return R"({"androidPackId": ")" + product + R"(", "iosPackId": "ios.)" + product + R"(", "priceInUsd": 0.99, )" +
         fields + "}";
}

TEST_F(MetaTablesTest, ProductLookupsMatchTheStoreIdExactly) {
  std::string removeAds;
  // The number in the product id is the length of the text built so far. It is 0 for the first
  // pack and larger for each later one, so the ids stay distinct and remove_0 is the pack of age
  // 1.
  for (int age : {1, 6, 3, 6})
    removeAds += (removeAds.empty() ? "" : ",") + Pack("remove_" + std::to_string(removeAds.size()),
                                                       "\"age\": " + std::to_string(age) + R"(, "rewards": [])");
  auto shop = tables::From<ShopConfig>(
      R"({"items": [)" + Pack("gem.small", R"("id": 1, "rewardResource": {"resourceType": 2100003, "value": 100},
          "freeAdsNumber": 0)") +
      "," + Pack("gem.free", R"("id": 4, "rewardResource": {"resourceType": 2100003,
          "value": 20}, "freeAdsNumber": 3)") +
      "," + Pack("gem.small", R"("id": 9, "rewardResource":
          {"resourceType": 2100003, "value": 1}, "freeAdsNumber": 0)") +
      R"(],
       "gameSpeedPackIAP": [)" +
      Pack("speed", R"("timeToWatchAds": 300)") + R"(],
       "monsterEventPackIap": [], "flashSalePremiumIAP": [],
       "flashSalePackIAP": [)" +
      Pack("offer", R"("id": 501, "runeId": [30201], "resourceData": [], "packDuration": 60)") +
      R"(], "gameSkipAdsIAP": [)" + Pack("skip", R"("timeActive": 7)") + R"(],
       "removeAdsIAPs": [)" +
      removeAds + "]}");
  EXPECT_EQ(shop->GetResourcePack("gem.small")->id, 1) << "the first row with the id";
  EXPECT_EQ(shop->GetResourcePack("GEM.SMALL"), nullptr) << "case-sensitive";
  EXPECT_EQ(shop->GetResourcePack("gem"), nullptr);
  EXPECT_TRUE(shop->GetResourcePack("gem.free")->IsAdsPack());
  EXPECT_FALSE(shop->GetResourcePack("gem.small")->IsAdsPack());
  EXPECT_EQ(shop->GetResourcePack("gem.free")->GetStorePackageId(), "gem.free");
  EXPECT_EQ(shop->GetSkipAdsPack("skip")->timeActive, 7);
  EXPECT_EQ(shop->GetFlashSalePack("offer")->runeId, std::vector<int>{30201});
  EXPECT_EQ(shop->GetRemoveAdsPack("remove_0")->age, 1);
  EXPECT_EQ(shop->GetRemoveAdsPack("speed"), nullptr);

  struct Case {
    int age;
    std::size_t count;
    int firstAge;
  };
  // Ages beyond either end use the nearest end: 0 gives the age 1 pack and 9 gives both age 6
  // packs. Age 2 lies inside the range but has no row, so its list is empty.
  for (Case c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{9, 2, 6}, Case{6, 2, 6}, Case{3, 1, 3}, Case{2, 0, 0}}) {
    auto packs = shop->GetRemoveAdsPacks(c.age);
    ASSERT_EQ(packs.size(), c.count) << "age " << c.age;
    // An empty list has no front element to read.
    if (c.count) {
      EXPECT_EQ(packs[0]->age, c.firstAge);
    }
  }
}

// The two lists differ on purpose. The elements list holds only group 1, with other weights and
// multipliers and without rewardIndex 2, so a result shows which list it was read from.
const char* kWheel = R"({
  "items": [
    {"groupId": 1, "groupWeight": 5, "luckyRewardData": [
      {"rewardIndex": 1, "rewardWeight": 2, "rewardType": 2100001, "rewardMultiply": 1},
      {"rewardIndex": 2, "rewardWeight": 0, "rewardType": 2100003, "rewardMultiply": 2},
      {"rewardIndex": 3, "rewardWeight": 1, "rewardType": 2100005, "rewardMultiply": 3}]},
    {"groupId": 2, "groupWeight": 0, "luckyRewardData": [
      {"rewardIndex": 1, "rewardWeight": 1, "rewardType": 2100001, "rewardMultiply": 4}]},
    {"groupId": 3, "groupWeight": 5, "luckyRewardData": [
      {"rewardIndex": 1, "rewardWeight": 0, "rewardType": 2100001, "rewardMultiply": 5}]}],
  "elements": [
    {"groupId": 1, "groupWeight": 1, "luckyRewardData": [
      {"rewardIndex": 1, "rewardWeight": 1, "rewardType": 2100001, "rewardMultiply": 9},
      {"rewardIndex": 3, "rewardWeight": 1, "rewardType": 2100003, "rewardMultiply": 8}]}]
})";

TEST_F(MetaTablesTest, WheelDrawsGroupsAndRewardsByIntegerWeight) {
  auto wheel = tables::From<LuckyWheelConfig>(kWheel);
  struct Case {
    int roll;
    int group;
  };
  // Group weights {5, 0, 5}: the second group is never drawn.
  for (Case c : {Case{0, 1}, Case{4, 1}, Case{5, 3}, Case{9, 3}}) {
    // The running sums of the weights are 5, 5 and 10. Roll 4 is still below the first sum, while
    // roll 5 passes the group of weight 0 and lands in group 3.
    Random::Source().ScriptInts({c.roll});
    EXPECT_EQ(wheel->GetLuckyGroupId(), c.group) << "roll " << c.roll;
  }

  // No group has the id -1, so the checks below prove that the call wrote its output argument.
  int groupId = -1;
  Random::Source().ScriptInts({0, 2});  // group 1, then its third reward (weights 2, 0, 1)
  const LuckyRewardData* reward = wheel->GetLuckyRewardData(groupId);
  // Roll 0 falls in group 1. Roll 2 is then held against the reward sums 2, 2 and 3, which leaves
  // the third reward, of type 2100005.
  EXPECT_EQ(groupId, 1);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->rewardType, ResourceID::ZombieKey);

  // The group comes from the weights in items, but the reward roll uses those in elements. With
  // weights 1 and 1, roll 1 gives rewardIndex 3 and multiplier 8; the items weights 2, 0 and 1
  // would have given the first reward.
  Random::Source().ScriptInts({0, 1});  // the same draw looked up in the timeline-1 groups
  reward = wheel->GetNoKeyRewardData(groupId);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->rewardMultiply, 8);

  Random::Source().ScriptInts({7});  // group 3, missing from elements: none, the group id is still reported
  EXPECT_EQ(wheel->GetNoKeyRewardData(groupId), nullptr);
  EXPECT_EQ(groupId, 3);
  Random::Source().ScriptInts({7});  // group 3 has no positive reward weight: index 0, no reward
  EXPECT_EQ(wheel->GetLuckyRewardData(groupId), nullptr);
  // Rewards are numbered from 1 in the rows, so index 0 matches none of them and can mean that
  // nothing was drawn.
  EXPECT_EQ(wheel->items[2].GetLuckyRewardIndex(), 0);
}

// The three rows cover the edge cases of the draw: difficulty 3 has rate 0, difficulty 5 has no
// rewards, and Medium has no row at all.
const char* kMissions = R"({"items": [{
  "missionsNameData": [{"nameId": 4}, {"nameId": 7}, {"nameId": 9}],
  "missionInfos": [
    {"difficult": 1, "appearanceRate": 2.5, "ratioSuccess": 40, "durationInHours": 1,
     "resourcesData": [{"resourceType": 2100003, "value": 20}, {"resourceType": 2100006, "value": 100}]},
    {"difficult": 3, "appearanceRate": 0, "ratioSuccess": 20, "durationInHours": 4,
     "resourcesData": [{"resourceType": 2100003, "value": 80}]},
    {"difficult": 5, "appearanceRate": 1.5, "ratioSuccess": 10, "durationInHours": 12.5, "resourcesData": []}]}]})";

// Loads the mission table through the manager, because the draws under test are its methods. A
// failed load also counts as a completed task, so SetUp checks the failure text as well.
class MissionDrawTest : public tables::ConfigTest {
 protected:
  fixtures::TempDir assets;
  void SetUp() override {
    assets.Write("GameData.MissionConfig.json", kMissions);
    UseAssets(assets.Path());
    auto load = configs->LoadMissionConfig();
    tables::Run(engine, load);
    ASSERT_EQ(tables::FailureOf(load), "");
  }
};

TEST_F(MissionDrawTest, DifficultyDrawWalksTheRatesAndEndsOnTheEmptyRecord) {
  struct Case {
    float roll;
    Difficult expected;
  };
  // Rates {2.5, 0, 1.5}: r in [0, 4]; the entry of rate 0 is never drawn; r = 4 exactly finds none.
  for (Case c : {Case{0.0f, Difficult::Easy}, Case{2.49f, Difficult::Easy}, Case{2.5f, Difficult::Extreme},
                 Case{3.99f, Difficult::Extreme}, Case{4.0f, Difficult::None}}) {
    Random::Source().ScriptFloats({c.roll});
    EXPECT_EQ(configs->GetRandomMissionInfo().difficult, c.expected) << "roll " << c.roll;
  }
}

TEST_F(MissionDrawTest, MissionDataDrawsDifficultyNameAndRewardInThatOrder) {
  MissionInfo info;
  MissionNameData name;
  // Starts at a value that is neither an index nor the -1 for no reward, so a call that left it
  // alone would be noticed.
  int rewardIndex = -5;
  Random::Source().ScriptFloats({1.0f});
  // The first integer picks the name and the second the reward: name index 2 is nameId 9, and
  // reward index 1 of the Easy row is type 2100006. Swapping the two draws would change both
  // results.
  Random::Source().ScriptInts({2, 1});
  configs->GetRandomMissionData(info, name, rewardIndex);
  EXPECT_EQ(info.difficult, Difficult::Easy);
  EXPECT_EQ(name.nameId, 9);
  EXPECT_EQ(rewardIndex, 1);
  EXPECT_EQ(info.GetRewardByIndex(rewardIndex)->resourceType, ResourceID::Essence);

  // A draw that lands on the empty record, or a mission without rewards, yields no reward instead of an index.
  Random::Source().ScriptFloats({4.0f});
  // One integer is enough here, for the name. The empty record has no rewards, so its index
  // becomes -1 without a draw.
  Random::Source().ScriptInts({0});
  configs->GetRandomMissionData(info, name, rewardIndex);
  EXPECT_EQ(info.difficult, Difficult::None);
  EXPECT_EQ(rewardIndex, -1);
  EXPECT_EQ(info.GetRewardByIndex(rewardIndex), nullptr);
  // The scripted 1 has to survive the call on the row without rewards. The Easy row then takes it,
  // and with two rewards there index 1 is valid.
  Random::Source().ScriptInts({1});
  EXPECT_EQ(configs->GetRandomRewardIndex(configs->GetMissionInfo(Difficult::Extreme)), -1);
  EXPECT_TRUE(engine.random().HasScript()) << "no draw for a list without rewards";
  EXPECT_EQ(configs->GetRandomRewardIndex(configs->GetMissionInfo(Difficult::Easy)), 1);
}

TEST_F(MissionDrawTest, SavedMissionsReReadTheirRows) {
  EXPECT_FLOAT_EQ(configs->GetMissionInfo(Difficult::Extreme).durationInHours, 12.5f);
  // A difficulty without a row gives a default record by value, so callers must test for
  // Difficult::None instead of a null pointer.
  MissionInfo none = configs->GetMissionInfo(Difficult::Medium);
  EXPECT_EQ(none.difficult, Difficult::None);
  EXPECT_EQ(none.appearanceRate, 0.0f);
  EXPECT_TRUE(none.resourcesData.empty());
  EXPECT_EQ(configs->GetMissionNameData(7).nameId, 7);
  // An unknown name id works the same way and gives a record with nameId 0.
  EXPECT_EQ(configs->GetMissionNameData(8).nameId, 0);
}

TEST_F(MetaTablesTest, SingleRowTablesAndTrials) {
  auto login = tables::From<SevenDayLoginConfig>(R"({"items": [{"battleCount": 5, "rewardDatas": [
      {"rewardIndex": 1, "rewardType": 2100012, "rewardMultiply": 3, "rewardRarity": "Blue"}]}]})");
  EXPECT_EQ(login->GetData().battleCount, 5);
  EXPECT_EQ(login->GetData().rewardDatas[0].rewardRarity, Rarity::Blue);
  auto empty = tables::From<SevenDayLoginConfig>(R"({"items": []})");
  // An empty table throws here instead of giving a default row.
  EXPECT_THROW(empty->FirstOnlyConfig(), std::out_of_range);

  // Type 2 has two rows, and the lookup must take the first, with premiumId 2 and not 5.
  auto trials = tables::From<TrialPremiumConfig>(R"({"items": [{"type": 2, "premiumId": 2, "battleCount": 15},
      {"type": 1, "premiumId": 3000010, "battleCount": 20}, {"type": 2, "premiumId": 5, "battleCount": 1}]})");
  EXPECT_EQ(trials->GetConfig(TrialPremiumType::Skill)->premiumId, 2);
  EXPECT_EQ(trials->GetConfig(TrialPremiumType::Hero)->battleCount, 20);
  // CheckBattleActive also asks whether the current user owns the hero, so a user has to exist
  // before the first call.
  Player::Instance().userInfo = std::make_unique<UserInfo>();
  // The battle count is an inclusive lower limit: with 20 in the row, 19 is too few and 20 is
  // enough.
  EXPECT_FALSE(trials->CheckBattleActive(TrialPremiumType::Hero, 19));
  EXPECT_TRUE(trials->CheckBattleActive(TrialPremiumType::Hero, 20));
  Player::CurrentUser().AddHero(3000010);
  EXPECT_FALSE(trials->CheckBattleActive(TrialPremiumType::Hero, 20)) << "the hero is owned already";
  // With a required count of 0 and 99 battles, only the missing Skill row can make the answer
  // false.
  auto heroOnly = tables::From<TrialPremiumConfig>(R"({"items": [{"type": 1, "premiumId": 7, "battleCount": 0}]})");
  EXPECT_FALSE(heroOnly->CheckBattleActive(TrialPremiumType::Skill, 99)) << "no row of that type";
  // Player is a singleton that outlives this test, so the user is dropped to keep the owned hero
  // out of later tests.
  Player::Instance().userInfo.reset();

  // The two quest lists give questType in different forms, once as the name "WatchAds" and once as
  // the number 10. Both must read into the same enum.
  auto quests = tables::From<QuestDataConfig>(R"({"items": [{"questAds": 4, "numberDailyQuest": 5,
      "questCoinFirstGame": 9, "questRandom": [1, 2]}], "elements": [{"id": 4, "questType": "WatchAds",
      "fixedRequired": 1, "resourceData": {"resourceType": 2100003, "value": 20}, "checkFinish": []}],
      "eventElements": [{"id": 101, "questType": 10, "fixedRequired": 2, "resourceData": {"resourceType": 2100007,
      "value": 800}, "checkFinish": [100]}]})");
  EXPECT_EQ(quests->FirstOnlyConfig().questRandom.size(), 2u);
  EXPECT_EQ(quests->elements[0].questType, QuestType::WatchAds);
  EXPECT_EQ(quests->eventElements[0].questType, QuestType::DefeatAge);
}

}  // namespace
