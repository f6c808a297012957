/*
 * Pins the saved form of the small records held inside the player's data: quests, equipment,
 * runes, skills, flash sales and missions. Records are written to text and compared with the exact
 * string, then read back and compared as values. That makes member names, member order and number
 * widths part of the contract with saves that already exist. Equipment is also taken through the
 * cloud form, which uses different keys and value kinds.
 */
#include <gtest/gtest.h>

#include "core/Data/EqmData.h"
#include "core/Data/FlashSaleData.h"
#include "core/Data/MissionPlayer.h"
#include "core/Data/QuestData.h"
#include "core/Data/Records/CloudDocument.h"
#include "core/Data/RuneData.h"
#include "core/Data/SkillData.h"
#include "core/Data/UserEquipmentData.h"

TEST(SubRecordJson, EmptyQuestCountsAsComplete) {
  QuestData quest;
  // A new quest has required 0 and progress 0, so it already meets its target.
  EXPECT_TRUE(quest.IsComplete());
  EXPECT_EQ(quest.questType, QuestType::SpawnUnit1);
  QuestData open(7, QuestType::DefeatEnemy, 10, 9);
  EXPECT_FALSE(open.IsComplete());
  open.SetFinish();
  EXPECT_EQ(open.progress, 10);
}

TEST(SubRecordJson, UnsavedNewFlagComesFromTheConstructor) {
  // The text has no isNew, so the value after reading shows each type's default: true for EqmData,
  // false for RuneData.
  const std::string text = R"({"numberFragment":3,"level":2})";
  EqmData eqm = FromDeviceJson<EqmData>(text);
  EXPECT_EQ(eqm.numberFragment, 3);
  EXPECT_EQ(eqm.level, 2);
  EXPECT_TRUE(eqm.isNew);
  RuneData rune = FromDeviceJson<RuneData>(text);
  EXPECT_EQ(rune.numberFragment, 3);
  EXPECT_EQ(rune.level, 2);
  EXPECT_FALSE(rune.isNew);
  EXPECT_EQ(ToDeviceJson(EqmData(3, 2, false)), text);

  SkillData skill(1, 0);
  skill.isNew = false;
  // Unlike the two types above, SkillData does save isNew, so false survives the round trip.
  EXPECT_EQ(ToDeviceJson(skill), R"({"fragmentCount":1,"level":0,"isNew":false})");
  EXPECT_FALSE(FromDeviceJson<SkillData>(ToDeviceJson(skill)).isNew);
}

TEST(SubRecordJson, FlashSaleTriggerFlagIsSavedUnderIsTrigger) {
  FlashSaleData sale(1234, true, FlashSalePackType::Gold, false);
  EXPECT_EQ(ToDeviceJson(sale), R"({"isPurchased":false,"triggerStamp":1234,"isTrigger":true,"packType":2})");
  EXPECT_EQ(FromDeviceJson<FlashSaleData>(ToDeviceJson(sale)), sale);
}

TEST(SubRecordJson, MissionUsesNumericKeysAndKeepsTheSmallestStamp) {
  MissionPlayer mission;
  // This stamp is the smallest 64-bit integer, which has to be written and read without losing a
  // digit.
  mission.startTime = MissionPlayer::NoStartTime;
  mission.heroIds = {3000001, 3000002};
  mission.status = MissionStatus::DidActive;
  mission.difficult = Difficult::Extreme;
  mission.nameId = 4;
  mission.rewardIndex = 2;
  const std::string text = ToDeviceJson(mission);
  EXPECT_EQ(text, R"({"0":-9223372036854775808,"1":[3000001,3000002],"2":3,"3":4,"4":5,"5":2})");
  EXPECT_EQ(FromDeviceJson<MissionPlayer>(text), mission);
}

TEST(SubRecordJson, PresentMemberReplacesMissingOrNullKeepsUnknownIgnored) {
  QuestData quest = FromDeviceJson<QuestData>(R"({"id":5,"questType":null,"extra":[1,2],"progress":4})");
  EXPECT_EQ(quest.id, 5);
  EXPECT_EQ(quest.questType, QuestType::SpawnUnit1);
  EXPECT_EQ(quest.required, 0);
  EXPECT_EQ(quest.progress, 4);
  EXPECT_THROW(FromDeviceJson<QuestData>(R"({"id":"five"})"), RecordFormatError);
  // 4294967296 is 2^32; cut to 32 bits it would silently become 0, so it must be refused.
  EXPECT_THROW(FromDeviceJson<QuestData>(R"({"id":4294967296})"), RecordFormatError);
}

TEST(SubRecordJson, EquipmentSlotsAreKeyedByMemberNameOnTheDeviceAndByNumberInTheCloud) {
  UserEquipmentData data;
  // 205 goes in before 101 so that a map sorted by key would fail the order checks below.
  data.OwnedEquipments.Set(205, EqmData(1, 0, false));
  data.OwnedEquipments.Set(101, EqmData(2, 3, false));
  data.OutfittedEquipments.Set(EqmSlotType::Ring, 205);
  data.OutfittedEquipments.Set(EqmSlotType::MainWeapon, 101);
  const std::string text = ToDeviceJson(data);
  EXPECT_EQ(text, R"({"0":{"205":{"numberFragment":1,"level":0},"101":{"numberFragment":2,"level":3}},)"
                  R"("1":{"Ring":205,"MainWeapon":101}})");
  UserEquipmentData back = FromDeviceJson<UserEquipmentData>(text);
  EXPECT_EQ(back.OwnedEquipments.Keys(), (std::vector<int>{205, 101}));
  EXPECT_EQ(back.OutfittedEquipments.Keys(), (std::vector<EqmSlotType>{EqmSlotType::Ring, EqmSlotType::MainWeapon}));

  CloudValue doc = ToCloudDocument(data);
  // The slot keys are enum numbers here, Ring 5 and MainWeapon 0, and the item ids become text.
  EXPECT_EQ(doc["eqm_data"].dump(), R"({"5":"205","0":"101"})");
  // An owned item is stored as one string of JSON, not as a nested map.
  EXPECT_EQ(doc["eqm_owned"]["101"], R"({"numberFragment":2,"level":3})");
  UserEquipmentData fromCloud = FromCloudDocument<UserEquipmentData>(doc);
  EXPECT_EQ(fromCloud.OutfittedEquipments.at(EqmSlotType::MainWeapon), 101);
  EXPECT_EQ(fromCloud.OwnedEquipments.Keys(), (std::vector<int>{205, 101}));
  doc["eqm_data"]["0"] = 101;  // a slot value must be text
  EXPECT_THROW(FromCloudDocument<UserEquipmentData>(doc), RecordFormatError);
}
