/*
 * Pins the whole player record in its two saved forms, device JSON and cloud document. One helper
 * fills a record with varied values, and the tests write it, look at chosen parts and read it
 * back. Further tests feed in partial, wrong or broken text to fix what falls back to a default,
 * what throws and what is merely noted. The fixture has to exist before a record is built, since a
 * new record takes dates from the clock.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "core/Data/Records/CloudDocument.h"

using records_test::RecordFixture;

namespace {

// The full text of an untouched record, compared character by character, so a new member, a
// changed default or a different order shows up here. The noon dates in 16 and 42 come from the
// fixture's fake clock. Flash sales appear both inside 41 and under FlashSaleSaveData, and
// equipment both inside 43 and under its two named members.
const char* const NewRecordJson =
    R"({"1":{},"2":{},"3":{},"4":{"id":0,"questType":0,"required":0,"progress":0},"5":[],"6":1,"7":1,"8":1,"9":1,)"
    R"("10":1,"11":0,"12":false,"13":0,"14":false,"15":{"0":[]},)"
    R"("16":{"0":"2024-03-01T12:00:00Z","1":0,"2":0,"3":0,"4":0,"5":0},"17":{},"18":0,"19":true,"20":true,"21":0,)"
    R"("22":"","23":false,"24":1,"25":{},"26":[],"27":0,"28":null,"29":0,"30":0,"31":0,"32":0,"33":{},"34":[],)"
    R"("35":{},"36":{},"37":1,"38":false,"39":false,"40":{},"41":{"0":0,"1":{}},"42":"2024-03-01T12:00:00Z",)"
    R"("43":{"0":{},"1":{}},"44":1,"45":false,"46":{},"47":"1970-01-05T00:00:00Z","48":false,"49":0,)"
    R"("50":"1970-01-05T00:00:00Z","51":[],"99":"","100":null,"FlashSaleSaveData":{},"OwnedEquipments":{},)"
    R"("OutfittedEquipments":{}})";

// A record with every kind of member filled, maps in a non-sorted insertion order.
UserInfo FilledRecord() {
  UserInfo u;
  // The false keeps AddResource from posting an UpdateResource notification.
  u.AddResource(ResourceID::Gem, 50, false);
  // Nine billion does not fit in 32 bits, so a balance narrowed anywhere on the way would be
  // caught.
  u.AddResource(ResourceID::Coin, 9000000000LL, false);
  u.CurrentUnits.Set(1003, true);
  u.CurrentUnits.Set(1001, false);
  u.StorePackSaveData.Set(4, StorePackData(2, false));
  u.CurrentQuest = QuestData(11, QuestType::CollectGold, 150, 20);
  u.ListQuestDaily = {11, 3, 7};
  u.CurrentRunes.Set(9, RuneData(3, 1));
  u.GrantedOrderIds = {"sim-order-3", "sim-order-1"};
  u.luckyWheelData = LuckyWheelData(1, 0, 777);
  u.UnlockSkills.Set(static_cast<int>(SkillType::Shock), SkillData(4, 2));
  // 0.3 and 0.1 have no exact float form, which makes them a test of how floats are turned into
  // text.
  u.IAPBonus.Set(StatType::BonusMonsterFoodGained, 0.3f);
  u.IAPBonus.Set(StatType::BonusMonsterCoinGained, 0.1f);
  u.heroData.Set(3000010, HeroData(HeroStatus::Mission));
  u.FlashSaleSaveData().Set(5002, FlashSaleData(100, true, FlashSalePackType::Purple, false));
  u.FlashSaleSaveData().Set(801, FlashSaleData(50, false, FlashSalePackType::Unique, true));
  u.OwnedEquipments().Set(300, EqmData(1, 2, false));
  u.OwnedEquipments().Set(100, EqmData(0, 0, false));
  u.OutfittedEquipments().Set(EqmSlotType::Ring, 300);
  u.OutfittedEquipments().Set(EqmSlotType::MainWeapon, 100);
  MissionPlayer mission;
  mission.startTime = MissionPlayer::NoStartTime;
  mission.heroIds = {3000001};
  u.MissionsPlayer.Set(2, mission);
  u.TimeExpireSkipAds = DateTime(2024, 3, 8, 6, 30, 15, 250, DateTimeKind::Utc);
  u.IsMusicOn = false;
  u.GuestPlayerId = "guest-1";
  u.BindingPlayerId = "acc-9";
  return u;
}

}  // namespace

TEST(UserInfoJson, NewRecordWritesEveryMemberWithNullsAndPassThroughs) {
  RecordFixture fixture;
  EXPECT_EQ(ToDeviceJson(UserInfo()), NewRecordJson);
  EXPECT_EQ(ToDeviceJson(UserInfoEvent()), R"({"1":{},"2":1,"3":1,"4":1,"5":1,"6":1,"7":[],"8":0,"100":null})");
}

TEST(UserInfoJson, RoundTripKeepsEveryValueAndMapOrder) {
  RecordFixture fixture;
  UserInfo original = FilledRecord();
  const std::string text = ToDeviceJson(original);
  // The float must be written in its short form; widened to double first, 0.3f would print as
  // 0.30000001192092896.
  EXPECT_NE(text.find(R"("35":{"BonusMonsterFoodGained":0.3,"BonusMonsterCoinGained":0.1})"), std::string::npos);
  EXPECT_NE(text.find(R"("1":{"2100003":50,"2100001":9000000000})"), std::string::npos);
  EXPECT_NE(text.find(R"("47":"2024-03-08T06:30:15.25Z")"), std::string::npos);
  EXPECT_NE(text.find(R"("OutfittedEquipments":{"Ring":300,"MainWeapon":100})"), std::string::npos);

  UserInfo back = FromDeviceJson<UserInfo>(text);
  // Comparing the two texts covers all saved members at once, map order included.
  EXPECT_EQ(ToDeviceJson(back), text);
  EXPECT_EQ(back.CurrentUnits.Keys(), (std::vector<int>{1003, 1001}));
  EXPECT_EQ(back.FlashSaleSaveData().Keys(), (std::vector<int>{5002, 801}));
  EXPECT_EQ(back.IAPBonus.at(StatType::BonusMonsterFoodGained), 0.3f);
  EXPECT_EQ(back.GetResource(ResourceID::Coin), 9000000000LL);
  EXPECT_EQ(back.MissionsPlayer.at(2).startTime, MissionPlayer::NoStartTime);
  EXPECT_EQ(back.TimeExpireSkipAds, original.TimeExpireSkipAds);
  EXPECT_EQ(back.BindingPlayerId, std::optional<std::string>("acc-9"));
  // With an account bound, PlayerId gives that id and not the guest id.
  EXPECT_EQ(back.PlayerId(), "acc-9");
  EXPECT_TRUE(back.OwnedEquipments().at(300).isNew);  // not saved: the constructor marks items read back as new
}

TEST(UserInfoJson, PresentMemberReplacesWholeMissingNullOrUnknownKeepDefaults) {
  RecordFixture fixture;
  UserInfo u = FromDeviceJson<UserInfo>(
      R"({"6":4,"2":{"7":true},"26":[6],"28":null,"100":null,"19":null,"unknown":{"x":1},"9":2})");
  // Members that are present win over the constructor, even when the text lists them out of
  // numeric order.
  EXPECT_EQ(u.CurrentTimeLine, 4);
  EXPECT_EQ(u.CurrentUnits.Keys(), (std::vector<int>{7}));
  EXPECT_EQ(u.ClickedTab, (std::vector<int>{6}));
  EXPECT_FALSE(u.luckyWheelData.has_value());
  EXPECT_FALSE(u.BindingPlayerId.has_value());
  // Null does not mean false here: member 19 keeps its default of true.
  EXPECT_TRUE(u.IsMusicOn);
  EXPECT_EQ(u.CurFoodLevel, 2);
  EXPECT_EQ(u.CurBaseHpLevel, 1);
  EXPECT_EQ(u.PlayerId(), "");
  EXPECT_TRUE(u.GrantedOrderIds.empty());  // a save from before the ledger

  // Either copy of a pass-through map gives the same data; the one read last is applied whole.
  UserInfo p =
      FromDeviceJson<UserInfo>(R"({"41":{"0":2,"1":{"1":{"isPurchased":true}}},"FlashSaleSaveData":{"3":{}}})");
  // The count from 41 stays, but sale 1 from the same member is gone, because FlashSaleSaveData
  // comes later and replaces the map with sale 3.
  EXPECT_EQ(p.userFlashSaleData.LoseBattleCount, 2);
  EXPECT_EQ(p.FlashSaleSaveData().Keys(), (std::vector<int>{3}));
}

TEST(UserInfoJson, WrongKindsAreFormatErrors) {
  RecordFixture fixture;
  // In turn: text for a number, a map key that is no number, a bad date, text for a float, a list
  // for a map, and a list for the whole record.
  for (const char* bad : {R"({"6":"one"})", R"({"1":{"abc":1}})", R"({"42":"tomorrow"})", R"({"35":{"Hp":"x"}})",
                          R"({"2":[1,2]})", R"([1])"})
    EXPECT_THROW(FromDeviceJson<UserInfo>(bad), RecordFormatError) << bad;
  // Text that is not JSON at all raises a different error type, so a caller has to be ready for
  // both.
  EXPECT_THROW(FromDeviceJson<UserInfo>("{not json"), engine::json::JsonError);
}

TEST(UserInfoJson, MemberByMemberAWrongKindCostsOnlyThatValue) {
  RecordFixture fixture;
  // While this object is alive, a wrong kind no longer throws as in the test above; the value
  // falls back and a note is kept. It must therefore be made before the read.
  MemberRepairs repairs;
  UserInfo u = FromDeviceJson<UserInfo>(
      R"({"5":[4,"x",6],"6":3,"16":{"1":"long","2":7},"40":{"2":{"heroStatus":"bad"}},"42":"tomorrow","41":[]})");
  // The bad element becomes 0 and keeps its place, so the 6 after it does not shift.
  EXPECT_EQ(u.ListQuestDaily, (std::vector<int>{4, 0, 6}));
  EXPECT_EQ(u.CurrentTimeLine, 3);
  EXPECT_EQ(u.Tracking.OnlineTime, 0);
  EXPECT_EQ(u.Tracking.IAPCount, 7);
  // Hero 2 stays in the map even though its status could not be read.
  ASSERT_TRUE(u.heroData.Contains(2));
  EXPECT_EQ(u.dateShowRate, UserInfo().dateShowRate);
  // One note for each bad value: 5/1, 16/1, the hero status in 40, the date in 42 and the list in
  // 41.
  EXPECT_EQ(repairs.Notes().size(), 5u);
  EXPECT_EQ(repairs.Notes()[0], "member 5/1: expected an integer");
  EXPECT_EQ(repairs.Notes()[1], "member 16/1: expected an integer");
}

TEST(UserInfoCloud, DocumentFieldsAndConvertersRoundTrip) {
  RecordFixture fixture;
  UserInfo original = FilledRecord();
  original.CurrentUnits.clear();
  // Inserted as 7, 2, 12 so that the ascending order expected after reading differs from the
  // insertion order.
  for (int id : {7, 2, 12}) original.CurrentUnits.Set(id, id == 2);
  CloudValue doc = ToCloudDocument(original);

  EXPECT_EQ(doc["_id"], "acc-9");
  EXPECT_EQ(doc["guest_id"], "guest-1");
  EXPECT_FALSE(doc.contains("19"));
  // The device text has 56 members: 1 to 51, 99, 100 and three named ones. Taking away two sound
  // settings and three pass-throughs leaves 51.
  EXPECT_EQ(doc.size(), 51u);  // every member but the two sound settings and the pass-throughs
  EXPECT_EQ(doc["iap_orders"].dump(), R"(["sim-order-3","sim-order-1"])");
  // Bonuses are keyed by the stat's number and their values are text, whereas the device form uses
  // stat names and plain numbers.
  EXPECT_EQ(doc["iap_event_bonus"].dump(), R"({"11":"0.3","10":"0.1"})");
  EXPECT_EQ(doc["resources"].dump(), R"({"2100003":50,"2100001":9000000000})");
  // Store packs are strings of JSON, while the current quest below is a nested map whose questType
  // is called type.
  EXPECT_EQ(doc["store_pack"]["4"], R"({"adsCountRemain":2,"isPurchased":false})");
  EXPECT_EQ(doc["lucky_spin_data"].dump(), R"({"free_spin":1,"ads_spin":0,"ads_next":777})");
  EXPECT_EQ(doc["cur_quest"].dump(), R"({"id":11,"type":4,"required":150,"progress":20})");
  EXPECT_EQ(doc["user_equipment"]["eqm_data"].dump(), R"({"5":"300","0":"100"})");
  EXPECT_EQ(doc["user_flashsle"]["lose_count"], 0);
  EXPECT_TRUE(doc["expire_skip_ads"].contains("$timestamp"));

  UserInfo back = FromCloudDocument<UserInfo>(doc);
  EXPECT_EQ(back.CurrentUnits.Keys(), (std::vector<int>{2, 7, 12}));  // read back by ascending unit id
  EXPECT_TRUE(back.IsMusicOn);                                        // device-only: the constructor's value
  EXPECT_EQ(back.IAPBonus.at(StatType::BonusMonsterCoinGained), 0.1f);
  EXPECT_EQ(back.FlashSaleSaveData(), original.FlashSaleSaveData());
  EXPECT_EQ(back.OutfittedEquipments(), original.OutfittedEquipments());
  EXPECT_EQ(back.MissionsPlayer, original.MissionsPlayer);
  EXPECT_EQ(back.TimeExpireSkipAds, original.TimeExpireSkipAds);
  EXPECT_EQ(back.luckyWheelData, original.luckyWheelData);
  // Compares device text after a second cloud trip. It starts from the record already read back,
  // whose units are sorted and whose sound settings are defaults, so nothing more may change.
  EXPECT_EQ(ToDeviceJson(FromCloudDocument<UserInfo>(ToCloudDocument(back))), ToDeviceJson(back));

  doc["cur_unit"] = CloudValue::object();
  EXPECT_TRUE(FromCloudDocument<UserInfo>(doc).CurrentUnits.empty());
  doc["cur_unit"] = CloudValue{{"5", true}};
  EXPECT_EQ(FromCloudDocument<UserInfo>(doc).CurrentUnits.Keys(), (std::vector<int>{5}));
  // Rune entries are JSON text inside the document, so a broken one fails in the JSON parser and
  // not as a format error.
  doc["rune_data"] = CloudValue{{"9", "{broken"}};
  EXPECT_THROW(FromCloudDocument<UserInfo>(doc), engine::json::JsonError);
}

TEST(UserInfoCloud, EventRecordQuestsAreNestedMaps) {
  RecordFixture fixture;
  UserInfoEvent event;
  event.CurrentQuests = {QuestData(1, QuestType::DefeatAge, 3, 0), QuestData(2, QuestType::WatchAds, 1, 1)};
  event.startEventStamp = 1234;
  CloudValue doc = ToCloudDocument(event);
  // Cloud quests are nested maps inside the list, with DefeatAge stored as 10.
  EXPECT_EQ(doc["cur_quest"][0].dump(), R"({"id":1,"type":10,"required":3,"progress":0})");
  // No account is bound to this record, so its id is written as null.
  EXPECT_TRUE(doc["_id"].is_null());
  UserInfoEvent back = FromCloudDocument<UserInfoEvent>(doc);
  EXPECT_EQ(back.CurrentQuests, event.CurrentQuests);
  EXPECT_EQ(back.startEventStamp, 1234);
}
