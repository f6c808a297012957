/*
 * Checks that ValidateLoadedRecord() brings a loaded record back into the ranges of the design
 * tables and logs a warning for each value it repairs. Bad values are written into device JSON and
 * parsed, then a LogCapture is started before the validation, so the warnings counted come from
 * the repair alone. Values that are in range, limits included, must pass through untouched and
 * without a log entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "RecordRulesSupport.h"
#include "engine/core/Debug.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/StatHelper.h"

using namespace rules_test;

namespace {

// A saved main record: a new player's device JSON with one member replaced.
UserInfo Loaded(const std::string& key, const Json& value) {
  Json json = engine::json::Parse(ToDeviceJson(UserInfo()));
  json[key] = value;
  // Parsing keeps the bad value; it is repaired only when the test calls ValidateLoadedRecord().
  return FromDeviceJson<UserInfo>(json.dump());
}

}  // namespace

TEST(LoadedRecordRepair, IndicesOutsideTheTablesAreClampedToTheNearestValidValueAndLogged) {
  struct Case {
    const char* key;
    int saved;
    std::function<int(const UserInfo&)> read;
    int repaired;
  };
  World w;
  w.Load();
  // The upper limits that depend on table size are read from the tables, so 999 must become the
  // last timeline, and one level past the last upgrade row must become the last level.
  const int lastTimeline = DesignTableOf<TimelineConfig>().GetMaxTimeline();
  const int lastUpgrade = static_cast<int>(DesignTableOf<UpgradeConfig>().items.size());
  const Case cases[] = {
      {"6", 0, [](const UserInfo& u) { return u.CurrentTimeLine; }, 1},
      {"6", 999, [](const UserInfo& u) { return u.CurrentTimeLine; }, lastTimeline},
      {"7", 0, [](const UserInfo& u) { return u.CurPlayerAgeIndex; }, 1},
      {"7", 9, [](const UserInfo& u) { return u.CurPlayerAgeIndex; }, 4},
      {"8", -3, [](const UserInfo& u) { return u.HighestEnemyAgeIndex; }, 1},
      {"9", lastUpgrade + 1, [](const UserInfo& u) { return u.CurFoodLevel; }, lastUpgrade},
      {"10", 0, [](const UserInfo& u) { return u.CurBaseHpLevel; }, 1},
      {"24", 16, [](const UserInfo& u) { return u.HighestZombieAgeIndex; }, 15},
      {"37", 0, [](const UserInfo& u) { return u.HighestLegendAgeIndex; }, 1},
      {"44", 11, [](const UserInfo& u) { return u.HighestBossAgeIndex; }, 10},
  };
  for (const Case& c : cases) {
    UserInfo u = Loaded(c.key, c.saved);
    engine::LogCapture log;
    u.ValidateLoadedRecord();
    EXPECT_EQ(c.read(u), c.repaired) << c.key << " " << c.saved;
    // One bad member gives one warning, so this also shows that the defaults of the other members
    // are in range.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << c.key << " " << c.saved;
  }
  // The message is checked in full: record, member, saved value, allowed range and the value set.
  UserInfo u = Loaded("9", 301);
  engine::LogCapture log;
  u.ValidateLoadedRecord();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Data] UserInfo food level 301 is outside 1..300; set to 300"));
}

TEST(LoadedRecordRepair, BalancesBelowZeroAreSetToZeroAndBalancesAtTheTopStayThere) {
  World w;
  w.Load();
  // -5 and the smallest 64-bit value both become 0 with a warning each; 7 and the largest value
  // are valid and stay, which makes two warnings.
  UserInfo u = Loaded("1", {{"2100001", -5},
                            {"2100002", std::numeric_limits<std::int64_t>::min()},
                            {"2100003", 7},
                            {"2100004", std::numeric_limits<std::int64_t>::max()}});
  engine::LogCapture log;
  u.ValidateLoadedRecord();
  const std::pair<ResourceID, std::int64_t> expected[] = {{ResourceID::Coin, 0},
                                                          {ResourceID::CoinInGame, 0},
                                                          {ResourceID::Gem, 7},
                                                          {ResourceID::Food, std::numeric_limits<std::int64_t>::max()}};
  for (const auto& [id, balance] : expected) EXPECT_EQ(u.GetResource(id), balance) << static_cast<int>(id);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Data] UserInfo balance 2100001 -5 is outside"));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
  u.AddResource(ResourceID::Food, 1, false);  // a grant on top of the largest balance does not wrap
  EXPECT_EQ(u.GetResource(ResourceID::Food), std::numeric_limits<std::int64_t>::max());
}

TEST(LoadedRecordRepair, CollectionLevelsAndUnknownKeysAreRepaired) {
  World w;
  w.Load();
  Json json = engine::json::Parse(ToDeviceJson(UserInfo()));
  json["17"] = {{"30201", {{"numberFragment", 2}, {"level", 99}}}, {"30202", {{"numberFragment", 0}, {"level", -1}}}};
  json["33"] = {{"2", {{"fragmentCount", 0}, {"level", 25}, {"isNew", false}}}};
  json["43"] = {{"0", {{"100", {{"numberFragment", 0}, {"level", 50}}}}}, {"1", {{"MainWeapon", 100}, {"9", 100}}}};
  // With these two members gone, equipment is read from member "43": "0" has the owned items and
  // "1" the outfitted ones by slot.
  json.erase("OwnedEquipments");
  json.erase("OutfittedEquipments");
  json["25"] = {{"4999", {{"adsCountRemain", 1}}}, {"4101", {{"adsCountRemain", 2}}}};
  UserInfo u = FromDeviceJson<UserInfo>(json.dump());
  engine::LogCapture log;

  u.ValidateLoadedRecord();

  EXPECT_EQ(u.CurrentRunes.Find(30201)->level, 9);  // the length of the rune's fragment table
  EXPECT_EQ(u.CurrentRunes.Find(30201)->numberFragment, 2);
  EXPECT_EQ(u.CurrentRunes.Find(30202)->level, 0);
  EXPECT_EQ(u.UnlockSkills.Find(2)->level, 19);
  EXPECT_EQ(u.OwnedEquipments().Find(100)->level, 10);
  EXPECT_EQ(Entries(u.OutfittedEquipments()),
            (std::vector<std::pair<EqmSlotType, int>>{{EqmSlotType::MainWeapon, 100}}));
  EXPECT_EQ(u.DungeonAdsSaveData.Keys(), std::vector<int>{4101});
  // Two runes, one skill, one owned item, the unknown slot "9" and the unknown dungeon key 4999
  // give six; levels are clamped in place, while the unknown keys are dropped.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 6);
}

TEST(LoadedRecordRepair, ATalentLevelAboveItsNodeIsClampedSoStatsCanBeComputed) {
  World w;
  w.Load();
  const TalentDataConfig& talents = DesignTableOf<TalentDataConfig>();
  const int node = talents.items.front().nodeId;
  const int maxLevel = talents.GetNodeMaxLevel(node);
  // One node is five levels too high and the other is not in the table; only the first is changed
  // and logged.
  UserInfo u = Loaded("36", {{std::to_string(node), {{"groupIndex", 0}, {"currentLevel", maxLevel + 5}}},
                             {"999999", {{"groupIndex", 0}, {"currentLevel", 3}}}});
  engine::LogCapture log;

  u.ValidateLoadedRecord();

  EXPECT_EQ(u.TalentData.Find(node)->currentLevel, maxLevel);
  EXPECT_EQ(u.TalentData.Find(999999)->currentLevel, 3);  // a node the table lacks adds nothing to any stat
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
  // GetBonusStatFromTalent() takes no record, so the repaired one has to be put into Player first.
  Player::Instance().userInfo = std::make_unique<UserInfo>(u);
  EXPECT_NO_THROW(StatHelper::GetBonusStatFromTalent());
}

TEST(LoadedRecordRepair, TheEventRecordsAgesAndLevelsAreClamped) {
  World w;
  w.Load();
  // The event record numbers its members differently from the main one: food level is "5" here and
  // "9" there. Each of the four values is out of range, hence four warnings.
  UserInfoEvent e = FromDeviceJson<UserInfoEvent>(R"({"3":0,"4":9,"5":0,"6":500})");
  engine::LogCapture log;
  e.ValidateLoadedRecord();
  EXPECT_EQ(e.CurPlayerAgeIndex, 1);
  EXPECT_EQ(e.HighestEnemyAgeIndex, 4);
  EXPECT_EQ(e.CurFoodLevel, 1);
  EXPECT_EQ(e.CurBaseHpLevel, static_cast<int>(DesignTableOf<UpgradeConfig>().items.size()));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 4);
}

TEST(LoadedRecordRepair, AValidRecordIsLeftAsItWas) {
  World w;
  w.Load();
  UserInfo u;
  u.InitNewPlayer();
  u.CurrentTimeLine = 3;
  u.CurPlayerAgeIndex = 4;
  // 9 and 19 are the highest levels the repair allows for this rune and the skill below, so a
  // limit that is one too low would show up here.
  u.CurrentRunes.Set(30201, RuneData(1, 9));
  u.UnlockSkills.Set(2, SkillData(0, 19));
  u.DungeonAdsSaveData.Set(4103, DungeonAdsData(1));
  const std::string saved = ToDeviceJson(u);
  UserInfoEvent e;
  e.InitNewPlayer();
  e.CurPlayerAgeIndex = 4;
  const std::string savedEvent = ToDeviceJson(e);
  engine::LogCapture log;
  u.ValidateLoadedRecord();
  e.ValidateLoadedRecord();
  EXPECT_EQ(ToDeviceJson(u), saved);
  EXPECT_EQ(ToDeviceJson(e), savedEvent);
  EXPECT_TRUE(log.Entries().empty());
}
