/*
 * Checks how ConfigDataManager loads, validates and caches the design tables, using real asset
 * files on disk. Tests work on a temporary copy of the shipped tables and break or edit that copy
 * before the load starts. Loads are asynchronous: a call returns a task, tables::Run drives the
 * engine with it, and only then is its result or failure text read. Getters read the cache alone,
 * so a null from a getter is how the tests see that a table was not loaded. Failures are checked
 * twice, in the task's failure text and in the captured log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TableFixtures.h"
#include "core/Utilities/Settings/BuildSettings.h"
#include "engine/core/Debug.h"

namespace {

using engine::LogCapture;
using engine::LogType;

// The 22 start-up tables in their load order, with a way to ask whether each is cached.
std::vector<std::pair<std::string, std::function<bool(const ConfigDataManager&)>>> StartUpTables() {
  // The position in this list is part of the expectation: one test compares the whole sequence,
  // another uses the index to tell the tables loaded before a failure from those after it. A table
  // added to or moved within the start-up load has to change here as well.
  return {
      {"GameData.TimelineConfig", [](auto& c) { return c.GetTimelineConfig() != nullptr; }},
      {"GameData.UnitStatConfig", [](auto& c) { return c.GetUnitStatConfig() != nullptr; }},
      {"GameData.SpawnConfig", [](auto& c) { return c.GetSpawnConfig() != nullptr; }},
      {"GameData.UpgradeConfig", [](auto& c) { return c.GetUpgradeConfig() != nullptr; }},
      {"GameData.ShopConfig", [](auto& c) { return c.GetShopConfig() != nullptr; }},
      {"GameData.QuestDataConfig", [](auto& c) { return c.GetQuestConfig() != nullptr; }},
      {"GameData.RuneDataConfig", [](auto& c) { return c.GetRuneConfig() != nullptr; }},
      {"GameData.DungeonConfig", [](auto& c) { return c.GetDungeonConfig() != nullptr; }},
      {"GameData.LuckyWheelConfig", [](auto& c) { return c.GetLuckyWheelConfig() != nullptr; }},
      {"GameData.ZombieSpawnConfig", [](auto& c) { return c.GetZombieSpawnConfig() != nullptr; }},
      {"GameData.LegendSpawnConfig", [](auto& c) { return c.GetLegendSpawnConfig() != nullptr; }},
      {"GameData.SkillCommonConfig", [](auto& c) { return c.GetSkillCommonConfig() != nullptr; }},
      {"GameData.MonsterTimelineConfig", [](auto& c) { return c.GetMonsterTimelineConfig() != nullptr; }},
      {"GameData.MonsterSpawnConfig", [](auto& c) { return c.GetMonsterSpawnConfig() != nullptr; }},
      {"GameData.TalentDataConfig", [](auto& c) { return c.GetTalentDataConfig() != nullptr; }},
      {"GameData.HeroDataConfig", [](auto& c) { return c.GetHeroDataConfig() != nullptr; }},
      {"GameData.BossDataConfig", [](auto& c) { return c.GetBossDataConfig() != nullptr; }},
      {"GameData.EquipmentDataConfig", [](auto& c) { return c.GetEquipmentDataConfig() != nullptr; }},
      {"GameData.MissionConfig", [](auto& c) { return c.GetMissionConfig() != nullptr; }},
      {"Runtime.Config.ApiUtilsConfig", [](auto& c) { return c.GetApiUtilsConfigInfo() != nullptr; }},
      {"GameData.TrialPremiumConfig", [](auto& c) { return c.GetTrialPremiumConfig() != nullptr; }},
      {"GameData.SevenDayLoginConfig", [](auto& c) { return c.GetSevenDayLoginConfig() != nullptr; }},
  };
}

// Gives each test its own copy of the shipped tables, so a test may delete or rewrite files
// without affecting the others or the source assets.
class ConfigLoaderTest : public tables::ConfigTest {
 protected:
  fixtures::TempDir assets;
  void SetUp() override {
    // The copy is made before the assets root points at it. Tests then edit the files in their own
    // body, which still comes before any load because nothing is loaded here.
    tables::CopyShippedTables(assets);
    UseAssets(assets.Path());
  }
  // Runs the start-up load and returns its failure text ("" on success).
  std::string Init() {
    // InitAsync only starts the work. The task has to be run on the engine before FailureOf can
    // tell success from failure.
    auto init = configs->InitAsync();
    tables::Run(engine, init);
    return tables::FailureOf(init);
  }
};

TEST_F(ConfigLoaderTest, StartUpLoadsTheTablesOneAfterAnotherInOrder) {
  auto tablesInOrder = StartUpTables();
  std::vector<std::string> cachedOrder;
  auto init = configs->InitAsync();
  // Steps the engine by hand instead of using Init, because the cache must be looked at between
  // frames. The limit of 200 frames ends the loop if the load never completes.
  for (int frame = 0; frame < 200 && !init.IsCompleted(); ++frame) {
    engine.Step();
    // A table is noted in the first frame in which its getter stops returning null. The search in
    // cachedOrder keeps it from being added again in later frames.
    for (auto& [key, isCached] : tablesInOrder)
      if (isCached(*configs) && std::find(cachedOrder.begin(), cachedOrder.end(), key) == cachedOrder.end())
        cachedOrder.push_back(key);
  }
  // Asserted before the order is compared, so a failed load shows its own message and not just a
  // shorter list.
  ASSERT_EQ(tables::FailureOf(init), "");
  std::vector<std::string> expected;
  for (auto& [key, isCached] : tablesInOrder) expected.push_back(key);
  EXPECT_EQ(cachedOrder, expected);
  // Each table is read once per key: the content store holds one reference per table.
  for (auto& key : expected) EXPECT_EQ(content.ReferenceCount(key), 1) << key;
}

TEST_F(ConfigLoaderTest, AMissingTableStopsTheStartUpAtThatTableAndNamesItOnce) {
  // Removed before Init, since the load reads the files only once it runs.
  std::filesystem::remove(assets / "GameData.RuneDataConfig.json");
  LogCapture log;
  std::string failure = Init();
  EXPECT_NE(failure.find("GameData.RuneDataConfig"), std::string::npos) << failure;
  auto tablesInOrder = StartUpTables();
  // The rune table has index 6 in the start-up list. The six tables before it must be cached,
  // while the rune table itself and all later ones must not be.
  for (std::size_t i = 0; i < tablesInOrder.size(); ++i)
    EXPECT_EQ(tablesInOrder[i].second(*configs), i < 6) << tablesInOrder[i].first;
  // Exactly one error line: the failure must not be logged again as it passes up from the table
  // load to the start-up.
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "GameData.RuneDataConfig"));
}

TEST_F(ConfigLoaderTest, AnUnreadableTableStopsTheStartUpAndIsNamed) {
  // The JSON breaks off inside an array, so the file exists but cannot be parsed. This differs
  // from the missing file in the test before.
  assets.Write("GameData.ShopConfig.json", "{\"items\": [");
  LogCapture log;
  std::string failure = Init();
  EXPECT_NE(failure.find("GameData.ShopConfig"), std::string::npos) << failure;
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "Design table GameData.ShopConfig could not be loaded"));
  // Quests come directly after the shop in the load order, which makes them the first table that
  // must stay unloaded.
  EXPECT_EQ(configs->GetQuestConfig(), nullptr) << "the tables after it are not loaded";
}

TEST_F(ConfigLoaderTest, AMemberNamedTwiceInATableStopsTheStartUpAndIsNamed) {
  // Both values are valid numbers, so a parser that quietly kept one of them would let the table
  // through. The repeated name itself has to be the error.
  assets.Write("GameData.TrialPremiumConfig.json",
               R"({"items": [{"type": 0, "premiumId": 1, "battleCount": 3, "battleCount": -1}]})");
  LogCapture log;
  std::string failure = Init();
  EXPECT_NE(failure.find("GameData.TrialPremiumConfig"), std::string::npos) << failure;
  EXPECT_NE(failure.find("member \"battleCount\" appears more than once"), std::string::npos) << failure;
}

TEST_F(ConfigLoaderTest, KeysAreNamesNeverPaths) {
  LogCapture log;
  // The parent-directory and subdirectory keys both end in the name of a table that does exist, so
  // they must fail because of the path parts and not because the name is unknown.
  for (std::string key : {"../GameData.UnitStatConfig", "sub/GameData.UnitStatConfig", ""}) {
    auto load = configs->Load<ApiUtilsConfig>(key, {}, "");
    tables::Run(engine, load);
    EXPECT_NE(tables::FailureOf(load), "") << key;
  }
  // None of the refused keys may leave the table cached under its proper name.
  EXPECT_EQ(configs->GetUnitStatConfig(), nullptr);
}

// A plain TEST without the fixture, because every case needs its own assets, engine and manager
// within a single test body.
TEST(ConfigCheckTest, MalformedTablesFailWithAnErrorNamingAssetRowAndField) {
  // The edit changes the parsed JSON of the table named by key, and expected is a piece of the
  // resulting message. The piece may name another table than the edited one, when the fault shows
  // up in a row that refers to it.
  struct Case {
    std::string key;
    std::function<void(engine::json::Json&)> edit;
    std::string expected;
  };
  // Row numbers in messages count from 0, while the values they check often count from 1: upgrade
  // row items[2] must hold level 3, and removing skillResourceConfigs[4] loses timeline 5. Setting
  // a unit's food cost to 0 is reported on the timeline row that uses unit 100111, not in the unit
  // table. The duplicate cases insert a copy of row 0 at the front, so items[1] is the row that
  // gets named. Some texts leave out the leading table name, as only a substring has to match.
  const std::vector<Case> cases = {
      {"GameData.UnitStatConfig", [](auto& j) { j["items"][3]["hp"] = "lots"; },
       "Design table GameData.UnitStatConfig, row items[3], field hp: expected a number"},
      {"GameData.SpawnConfig", [](auto& j) { j["items"][2]["SpawnElements"][1].erase("count"); },
       "Design table GameData.SpawnConfig, row items[2], field SpawnElements[1].count: missing"},
      {"GameData.TimelineConfig", [](auto& j) { j["items"][5]["evolveData"]["resourceType"] = 77; },
       "Design table GameData.TimelineConfig, row items[5], field evolveData.resourceType: undefined resource id"},
      {"GameData.UpgradeConfig", [](auto& j) { j["items"][2]["level"] = 7; },
       "Design table GameData.UpgradeConfig, row items[2], field level: must be 3"},
      {"GameData.UpgradeConfig", [](auto& j) { j["items"][4]["goldCostForFood"]["resourceType"] = 2100003; },
       "Design table GameData.UpgradeConfig, row items[4], field goldCostForFood.resourceType: upgrades are paid in "
       "coins"},
      {"GameData.TimelineConfig", [](auto& j) { j["TimelineScaleData"][4]["numberAgeInTimeline"] = 3; },
       "Design table GameData.TimelineConfig, row TimelineScaleData[4], field numberAgeInTimeline: must equal the "
       "number of positive age ids (4)"},
      {"GameData.UnitStatConfig", [](auto& j) { j["items"][0]["costFood"] = 0; },
       "Design table GameData.TimelineConfig, row items[0], field playerUnit.firstUnit: unit 100111 must cost food "
       "above 0"},
      {"GameData.SpawnConfig", [](auto& j) { j["items"][7]["SpawnElements"][0]["unitId"] = 999; },
       "Design table GameData.SpawnConfig, row items[7], field SpawnElements[0].unitId: unit 999 has no row in "
       "GameData.UnitStatConfig"},
      {"GameData.RuneDataConfig", [](auto& j) { j["OptList"][4]["accumulate"].erase(9); },
       "Design table GameData.RuneDataConfig, row OptList[4], field accumulate: needs more than 9 values"},
      {"GameData.QuestDataConfig", [](auto& j) { j["items"][0]["questRandom"].push_back(4); },
       "field questRandom[8]: the ad quest is added to every list, not drawn"},
      {"GameData.ShopConfig", [](auto& j) { j["flashSalePackIAP"][1]["id"] = 30201; },
       "row flashSalePackIAP[1], field id: a fixed offer's id must not be the id of a Purple or Gold rune"},
      {"GameData.ShopConfig", [](auto& j) { std::swap(j["flashSalePremiumIAP"][1], j["flashSalePremiumIAP"][2]); },
       "row flashSalePremiumIAP[1], field id: rows 0 and 1 must be the premium offers 701 and 702"},
      {"GameData.ShopConfig", [](auto& j) { j["monsterEventPackIap"][1]["rewardResource"]["resourceType"] = 2100003; },
       "row monsterEventPackIap[1], field rewardResource.resourceType: an event pack rewards Essence"},
      {"GameData.DungeonConfig", [](auto& j) { std::swap(j["items"][0], j["items"][1]); },
       "Design table GameData.DungeonConfig, row items[0], field dungeonModeId: must be 4101"},
      // A dungeon stage won by kills that could never be won, or whose reward the collect popup cannot show.
      {"GameData.ZombieSpawnConfig", [](auto& j) { j["items"][2]["SpawnElements"].clear(); },
       "Design table GameData.ZombieSpawnConfig, row items, field SpawnElements: the schedule with age 3 plans no "
       "enemy to kill (Zombie dungeon age 3)"},
      {"GameData.LegendSpawnConfig", [](auto& j) { j["items"].insert(j["items"].begin(), j["items"][0]); },
       "Design table GameData.LegendSpawnConfig, row items[1], field age: duplicate age"},
      {"GameData.DungeonConfig", [](auto& j) { j["items"][1]["modeData"][4]["rewardData"]["resourceType"] = 2100006; },
       "Design table GameData.DungeonConfig, row items[1], field modeData[4].rewardData.resourceType: a kill "
       "dungeon's reward must be Coin, Gem, ZombieKey, TalentToken or LegendKey"},
      {"GameData.MissionConfig", [](auto& j) { j["items"][0]["missionInfos"][2]["resourcesData"].clear(); },
       "field missionInfos[2].resourcesData: needs at least one reward"},
      {"GameData.EquipmentDataConfig", [](auto& j) { j["items"].erase(j["items"].begin()); },
       "needs 5 items of rarity Grey and type Weapon, has 4"},
      {"GameData.SkillCommonConfig", [](auto& j) { j["items"][0]["fragmentRequired"].push_back(99); },
       "Design table GameData.SkillCommonConfig, row items[0], field fragmentRequired: needs 19 entries, one per "
       "level step, has 20"},
      {"GameData.SkillCommonConfig", [](auto& j) { j["skillResourceConfigs"][29]["configItems"].erase(3); },
       "row skillResourceConfigs[29], field configItems: needs a row for each of the 4 ages of timeline 30, has 3"},
      {"GameData.SkillCommonConfig", [](auto& j) { j["skillResourceConfigs"].erase(4); },
       "field skillResourceConfigs: has no skip rewards for timeline 5"},
      // A node needs a connector line per prerequisite: three nodes over three draw one line each, a fourth node
      // in a row none.
      {"GameData.TalentDataConfig",
       [](auto& j) {
         // Gives the middle node of a three-node row two prerequisites. With three nodes below,
         // its place draws one line, so the second prerequisite would have none.
         j["talentTreeConfig"][2]["nodeDataItems"][1]["preTalentId"] = {2, 3};
       },
       "Design table GameData.TalentDataConfig, row talentTreeConfig[2], field nodeDataItems[1].preTalentId: needs a "
       "connector line per prerequisite: has 2, a node at its place (3 in the row, 3 below) draws 1"},
      {"GameData.TalentDataConfig",
       [](auto& j) {
         // Appends a copy of the first node, which makes the row four wide. At that width no line
         // is drawn, so the first node, with its one prerequisite, is already reported.
         j["talentTreeConfig"][5]["nodeDataItems"].push_back(j["talentTreeConfig"][5]["nodeDataItems"][0]);
       },
       "row talentTreeConfig[5], field nodeDataItems[0].preTalentId: needs a connector line per prerequisite: has 1, "
       "a node at its place (4 in the row, 1 below) draws 0"},
      // Values that would pay the player, rows a first-match lookup never reaches, numbers no float holds.
      {"GameData.ShopConfig", [](auto& j) { j["items"][0]["priceInUsd"] = -0.99; },
       "Design table GameData.ShopConfig, row items[0], field priceInUsd: must not be negative"},
      {"GameData.ShopConfig", [](auto& j) { j["removeAdsIAPs"][0]["rewards"][0]["value"] = -5; },
       "row removeAdsIAPs[0], field rewards[0].value: must not be negative"},
      {"GameData.RuneDataConfig", [](auto& j) { j["CommonRuneConfigs"][0]["CostGacha_10"]["value"] = -100; },
       "row CommonRuneConfigs[0], field CostGacha_10.value: must not be negative"},
      {"GameData.SkillCommonConfig", [](auto& j) { j["items"][0]["costGacha_1"]["value"] = -1; },
       "Design table GameData.SkillCommonConfig, row items[0], field costGacha_1.value: must not be negative"},
      {"GameData.SpawnConfig", [](auto& j) { j["items"].insert(j["items"].begin(), j["items"][0]); },
       "Design table GameData.SpawnConfig, row items[1], field age: duplicate age"},
      {"GameData.BossDataConfig", [](auto& j) { j["items"].insert(j["items"].begin(), j["items"][0]); },
       "Design table GameData.BossDataConfig, row items[1], field age: duplicate age"},
      {"GameData.LuckyWheelConfig", [](auto& j) { j["items"].insert(j["items"].begin(), j["items"][0]); },
       "Design table GameData.LuckyWheelConfig, row items[1], field groupId: duplicate groupId"},
      {"GameData.TrialPremiumConfig", [](auto& j) { j["items"].insert(j["items"].begin(), j["items"][0]); },
       "Design table GameData.TrialPremiumConfig, row items[1], field type: duplicate type"},
      {"GameData.UnitStatConfig", [](auto& j) { j["items"][2]["atkSpeed"] = 0; },
       "Design table GameData.UnitStatConfig, row items[2], field atkSpeed: must be above 0 for a unit that deals "
       "damage"},
      {"GameData.UnitStatConfig", [](auto& j) { j["items"][2]["moveSpeed"] = -1.5; },
       "Design table GameData.UnitStatConfig, row items[2], field moveSpeed: must not be negative"},
      {"GameData.UnitStatConfig", [](auto& j) { j["items"][3]["hp"] = 1e300; },
       "Design table GameData.UnitStatConfig, row items[3], field hp: number out of float range"},
  };
  for (const Case& c : cases) {
    // A new directory for each case, so one case's edit cannot be present in the next.
    fixtures::TempDir broken;
    tables::CopyShippedTables(broken);
    // The edit is written before the load begins; the manager then meets the broken file as it
    // would a shipped one.
    tables::EditTable(broken, c.key, c.edit);
    engine::Engine engine;
    // The assets root is set after the engine is created and before InitAsync, so the load reads
    // this case's directory.
    engine::ContentLoader::Current().SetAssetsRoot(broken.Path());
    auto* manager = ConfigDataManager::Instance();
    // Capturing starts before the load, because the error line is written while the load runs.
    LogCapture log;
    auto init = manager->InitAsync();
    tables::Run(engine, init);
    std::string failure = tables::FailureOf(init);
    // The message is put in the output on a mismatch, which shows the actual wording next to the
    // expected one.
    EXPECT_NE(failure.find(c.expected), std::string::npos) << "got: " << failure;
    // One error line, naming the same place.
    EXPECT_EQ(log.Count(LogType::Error), 1) << c.expected;
    EXPECT_TRUE(log.Contains(LogType::Error, c.expected)) << c.expected;
  }
}

TEST_F(ConfigLoaderTest, ReadsComeFromTheCacheAndNeverLoad) {
  // Nothing has been loaded yet, and reading must not start a load: the result is null, not a
  // pending task.
  EXPECT_EQ(configs->GetData<UnitStatConfig>(), nullptr);
  auto first = configs->Load<UnitStatConfig>();
  EXPECT_FALSE(first.IsCompleted()) << "a first load waits for the content store";
  tables::Run(engine, first);
  // Not run on the engine on purpose. The task must be complete as soon as it is returned, which
  // is only possible if it comes from the cache.
  auto second = configs->Load<UnitStatConfig>();
  ASSERT_TRUE(second.IsCompleted()) << "a cached table completes at once";
  EXPECT_EQ(second.Result(), first.Result());
  EXPECT_EQ(configs->GetData<UnitStatConfig>(), first.Result());
  EXPECT_EQ(configs->GetUnitStatConfig(), first.Result());
  // Two loads were requested but the count is 1, so the cached answer took no second reference
  // from the content store.
  EXPECT_EQ(content.ReferenceCount(UnitStatConfig::AssetKey), 1);
  // An entry of another type under a key reads as none, and nothing is loaded for it.
  auto other = configs->Load<ApiGiftCodeConfig>(UnitStatConfig::AssetKey, {}, "");
  // Completing at once shows that no load was started, and the null result shows that the cached
  // table is not handed out as the wrong type. Callers of a keyed load must therefore check for
  // null even without a failure.
  ASSERT_TRUE(other.IsCompleted());
  EXPECT_EQ(other.Result(), nullptr);
}

TEST_F(ConfigLoaderTest, PreloadReplacesTheCachedTable) {
  auto first = configs->Load<HeroDataConfig>();
  tables::Run(engine, first);
  // Load would return the cached table here. Preload reads the asset again, and its new table
  // takes over the cache entry, so getters return the new one from then on.
  auto again = configs->Preload<HeroDataConfig>();
  tables::Run(engine, again);
  EXPECT_NE(again.Result(), first.Result());
  EXPECT_EQ(configs->GetHeroDataConfig(), again.Result());
}

TEST_F(ConfigLoaderTest, ACancelledLoadCachesNothingAndLogsNothing) {
  engine::CancellationSource cancel;
  LogCapture log;
  auto load = configs->Load<UnitStatConfig>(cancel.Token());
  // Cancelled before the engine runs a single step for this load, so the table is still pending.
  // Cancelling after completion would test nothing.
  cancel.Cancel();
  tables::Run(engine, load);
  // Cancellation reaches the caller as its own exception type when the result is read, and is not
  // reported as an error like a failed load.
  EXPECT_THROW(load.Result(), engine::OperationCanceled);
  EXPECT_EQ(configs->GetUnitStatConfig(), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ConfigLoaderTest, KeyedLoadFallsBackToTheDefaultAssetOrFails) {
  std::filesystem::remove(assets / "Runtime.Config.ApiUtilsConfig.json");
  {
    // The block ends this capture before the second part begins its own, which keeps the two
    // loads' messages apart.
    LogCapture log;
    auto missing = configs->LoadApiUtilsConfig();
    tables::Run(engine, missing);
    EXPECT_NE(tables::FailureOf(missing), "");
    EXPECT_EQ(configs->GetApiUtilsConfigInfo(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Runtime.Config.ApiUtilsConfig"));
  }
  // The port differs on purpose from what a leftover table could hold, and the name passed to Load
  // below leaves out the .json ending.
  assets.Write("ApiFallback.json", R"({"items": [{"apiHost": "127.0.0.1", "apiPort": 9000, "apiVersion": 3}]})");
  LogCapture log;  // the first, failing load is logged
  // The third argument names the asset to use when the requested key has none. The requested key
  // is tried first, and its failure is still logged although the load as a whole succeeds.
  auto fallback = configs->Load<ApiUtilsConfig>(ApiUtilsConfig::AssetKey, {}, "ApiFallback");
  tables::Run(engine, fallback);
  ASSERT_EQ(tables::FailureOf(fallback), "");
  EXPECT_EQ(fallback.Result()->FirstOnlyConfig().apiPort, 9000);
  // The usual getter finds the table, so later readers need not know that a fallback was used.
  EXPECT_EQ(configs->GetApiUtilsConfigInfo(), fallback.Result()) << "cached under the requested key";
}

TEST_F(ConfigLoaderTest, ServerSecretsComeFromTheSettingsNotFromTheAsset) {
  fixtures::TempDir settings;
  settings.Write("settings.json", R"({"apiUtilsSecretKey": "utils-secret", "apiGiftCodeSecretKey": "gift-secret"})");
  // The settings file is a static setting shared by all tests in the process, so it has to be put
  // back at the end of this one.
  BuildSettings::SetFile(settings / "settings.json");
  // Puts a secret into the asset so that the test can tell the two sources apart: the value from
  // the settings must win over this one.
  tables::EditTable(assets, ApiUtilsConfig::AssetKey, [](auto& j) { j["items"][0]["apiSecretKey"] = "in-asset"; });
  auto utils = configs->LoadApiUtilsConfig();
  auto gift = configs->LoadApiGiftCodeConfig();
  tables::Run(engine, utils);
  tables::Run(engine, gift);
  EXPECT_EQ(utils.Result()->FirstOnlyConfig().apiSecretKey, "utils-secret");
  // Only the secret is replaced; the other fields still come from the asset.
  EXPECT_EQ(utils.Result()->FirstOnlyConfig().apiHost, "127.0.0.1");
  EXPECT_EQ(gift.Result()->FirstOnlyConfig().apiSecretKey, "gift-secret");
  EXPECT_EQ(configs->GetApiGiftCodeInfo(), gift.Result());

  // Without the setting the rows keep no secret, and the warning names the setting but no value.
  settings.Write("settings.json", R"({"apiUtilsSecretKey": ""})");
  // Capturing starts only now, so the log checks below concern the preload alone and not the two
  // earlier loads.
  LogCapture log;
  // Preload and not Load, because Load would return the cached table that still holds the earlier
  // secret. The settings file was rewritten without another SetFile call, so its new content has
  // to be picked up as well.
  auto unsigned_ = configs->Preload<ApiUtilsConfig>(ApiUtilsConfig::AssetKey, {}, "");
  tables::Run(engine, unsigned_);
  EXPECT_EQ(unsigned_.Result()->FirstOnlyConfig().apiSecretKey, "");
  EXPECT_TRUE(log.Contains(LogType::Warning, "apiUtilsSecretKey"));
  // Searches every log type, since the secret written into the asset must not appear in any
  // message.
  EXPECT_FALSE(log.Contains("in-asset"));
  // Points the static setting back at the default file, as later tests would otherwise read from
  // this test's own directory.
  BuildSettings::SetFile(std::filesystem::path(LB_SOURCE_DIR) / BuildSettings::DefaultFile);
}

TEST_F(ConfigLoaderTest, SkillRowsLoadOnFirstDemandAndStayCached) {
  const std::string meteorKey = "GameData.MeteorSkillDataConfig";
  // Asking for one level loads the whole table of that skill. A level without a row gives null and
  // not a failure, and the rows that do exist are cached all the same.
  auto missingLevel = configs->GetSkillDataConfigItem(SkillType::Meteor, 99);
  tables::Run(engine, missingLevel);
  EXPECT_EQ(missingLevel.Result(), nullptr);
  EXPECT_EQ(content.ReferenceCount(meteorKey), 0) << "the asset is released once its rows are taken";

  // Not run on the engine, so the task can only be complete if the request for level 99 already
  // cached the rows.
  auto level1 = configs->GetSkillDataConfigItem(SkillType::Meteor, 1);
  ASSERT_TRUE(level1.IsCompleted()) << "cached rows need no load";
  // The lookup returns a common item type. The cast confirms that the row was built as the meteor
  // type, without which its own fields could not be read.
  auto* meteor = dynamic_cast<const MeteorSkillDataConfigItem*>(level1.Result().get());
  ASSERT_NE(meteor, nullptr);
  EXPECT_EQ(meteor->skillLevel, 1);
  EXPECT_GT(meteor->meteorCount, 0);

  // Freeze is loaded on its own first, so that the full load after it meets one skill that is
  // already cached.
  auto freeze = configs->GetSkillDataConfigItems(SkillType::Freeze);
  tables::Run(engine, freeze);
  auto all = configs->LoadSkillConfig();
  tables::Run(engine, all);
  ASSERT_EQ(tables::FailureOf(all), "");
  // An equal result means that LoadSkillConfig skipped the cached skill; a reload would have
  // replaced rows that callers may still hold.
  auto freezeAgain = configs->GetSkillDataConfigItems(SkillType::Freeze);
  ASSERT_TRUE(freezeAgain.IsCompleted());
  EXPECT_EQ(freezeAgain.Result(), freeze.Result()) << "rows already cached are kept";
  // Goes through the enum's own list of names, so a skill type added later is checked here without
  // changing the test.
  for (auto& [type, name] : engine::EnumNames<SkillType>::values)
    EXPECT_TRUE(configs->GetSkillDataConfigItems(type).IsCompleted()) << name;
}

TEST_F(ConfigLoaderTest, ASkillTableWithoutTwentyLevelsFailsItsLoad) {
  // Index 19 is the twentieth row, which leaves 19 of the 20 rows needed.
  tables::EditTable(assets, "GameData.PushSkillDataConfig", [](auto& j) { j["items"].erase(19); });
  // The row count stays right and only the numbering is broken: the row at index 4 must hold level
  // 5.
  tables::EditTable(assets, "GameData.BuffSkillDataConfig", [](auto& j) { j["items"][4]["skillLevel"] = 9; });
  LogCapture log;
  auto push = configs->GetSkillDataConfigItems(SkillType::Push);
  auto buff = configs->GetSkillDataConfigItems(SkillType::Buff);
  tables::Run(engine, push);
  tables::Run(engine, buff);
  EXPECT_NE(tables::FailureOf(push).find(
                "Design table GameData.PushSkillDataConfig, field items: needs 20 level rows, has 19"),
            std::string::npos);
  EXPECT_NE(tables::FailureOf(buff).find("row items[4], field skillLevel: must be 5"), std::string::npos);
  // The asset is released after a failed load too, just as it is after a successful one.
  EXPECT_EQ(content.ReferenceCount("GameData.PushSkillDataConfig"), 0);
  // One error for each of the two tables, with neither failure logged twice.
  EXPECT_EQ(log.Count(LogType::Error), 2);
  // Nothing was cached, so the next request tries again.
  EXPECT_FALSE(configs->GetSkillDataConfigItems(SkillType::Push).IsCompleted());
}

TEST_F(ConfigLoaderTest, AStartUpWithABrokenSkillTableStops) {
  // Removes a field that belongs to this skill type, so the check has to look at the type's own
  // fields and not just at the level.
  tables::EditTable(assets, "GameData.ShockSkillDataConfig", [](auto& j) { j["items"][0].erase("shockRange"); });
  LogCapture log;
  std::string failure = Init();
  // Start-up covers the skill tables as well, although StartUpTables does not list them. A broken
  // one therefore stops the start and does not wait for the first use of that skill.
  EXPECT_NE(failure.find("GameData.ShockSkillDataConfig, row items[0], field shockRange: missing"), std::string::npos)
      << failure;
}

}  // namespace
