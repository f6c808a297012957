/*
 * Checks how CheckFixBugEvent() mends a saved list of event quests: when a quest is complete, the
 * quests its table row names under checkFinish are completed and paid too. A test loads small
 * quest tables into a World, writes CurrentQuests by hand, runs the repair and then compares the
 * list, the balances and the toasts. Toasts are read after an engine step, while list and balance
 * are read right after the call.
 */
#include <gtest/gtest.h>

#include "RecordRulesSupport.h"
#include "core/UI/Toast/ToastManager.h"

using namespace rules_test;

namespace {

// Event quests: Spawn (no companions), Kill (with Spawn), Ads (with Kill and Spawn), Gold (with Food, which older
// saves may lack), Food.
constexpr int Spawn = 201;
constexpr int Kill = 202;
constexpr int Ads = 203;
constexpr int Gold = 204;
constexpr int Food = 205;

// checkFinish holds the ids of the companions, in the order in which the repair finishes them.
Json Row(int id, QuestType type, int required, Json reward, std::vector<int> checkFinish) {
  return {{"id", id},
          {"questType", static_cast<int>(type)},
          {"fixedRequired", required},
          {"resourceData", std::move(reward)},
          {"checkFinish", std::move(checkFinish)}};
}

void UseRepairTables(World& w) {
  w.Load();
  Json daily = Json::array();
  // The items row below names ids 1 to 3 as ads, first-game and random quests, so each gets a
  // daily row even though these tests look only at event quests.
  for (int id = 1; id <= 3; ++id) daily.push_back(Row(id, QuestType::WatchAds, 1, Resource(ResourceID::Gem, 1), {}));
  LoadQuestTable(
      w, {{"items", {{{"questAds", 1}, {"numberDailyQuest", 3}, {"questCoinFirstGame", 2}, {"questRandom", {2, 3}}}}},
          {"elements", daily},
          {"eventElements",
           {Row(Spawn, QuestType::SpawnAnyUnit, 4, Resource(ResourceID::MonsterCoin, 300), {}),
            Row(Kill, QuestType::DefeatEnemy, 5, Resource(ResourceID::MonsterCoin, 500), {Spawn}),
            Row(Ads, QuestType::WatchAds, 2, Resource(ResourceID::MonsterCoin, 700), {Kill, Spawn}),
            Row(Gold, QuestType::CollectGold, 6, Resource(ResourceID::Gem, 50), {Food}),
            Row(Food, QuestType::ProduceFood, 7, Resource(ResourceID::Gem, 9), {})}}});
  // Only Spawn and Kill have texts, as they are the only quests a repair completes in these tests.
  UseTexts(w, {{"spawn_any_unit", "spawn {0}/{1}"}, {"defeat_enemy", "kill {0}/{1}"}});
}

QuestData Quest(int id, QuestType type, std::int64_t required, std::int64_t progress) {
  return QuestData(id, type, required, progress);
}

// Texts of the quest toasts on screen, oldest first.
std::vector<std::string> QuestToasts() {
  std::vector<std::string> texts;
  // Inactive children are skipped, so a toast that is no longer shown does not count.
  for (auto* child : ToastManager::Instance()->transform()->Children())
    if (child->gameObject()->activeSelf())
      if (Toast* toast = child->gameObject()->GetComponent<Toast>()) texts.push_back(toast->_displayText->text);
  return texts;
}

std::vector<int> Ids(const std::vector<QuestData>& quests) {
  std::vector<int> ids;
  for (const QuestData& q : quests) ids.push_back(q.id);
  return ids;
}

}  // namespace

TEST(EventQuestRepair, AFinishedQuestsUnfinishedCompanionIsFinishedAndPaidOnce) {
  World w;
  UseRepairTables(w);
  UserInfoEvent& e = w.Event();
  UserInfo& u = w.User();
  u.AddResource(ResourceID::MonsterCoin, 1000, false);
  // Kill is at 5 of 5 and names Spawn, so Spawn goes from 1 to 4 and pays 300; no complete quest
  // names Food, which stays at 0.
  e.CurrentQuests = {Quest(Spawn, QuestType::SpawnAnyUnit, 4, 1), Quest(Food, QuestType::ProduceFood, 7, 0),
                     Quest(Kill, QuestType::DefeatEnemy, 5, 5)};

  e.CheckFixBugEvent();

  // Incomplete first, the complete ones in the order they had.
  EXPECT_EQ(e.CurrentQuests, (std::vector<QuestData>{Quest(Food, QuestType::ProduceFood, 7, 0),
                                                     Quest(Spawn, QuestType::SpawnAnyUnit, 4, 4),
                                                     Quest(Kill, QuestType::DefeatEnemy, 5, 5)}));
  EXPECT_EQ(u.GetResource(ResourceID::MonsterCoin), 1300);
  w.engine.Step();
  EXPECT_EQ(QuestToasts(), std::vector<std::string>{"spawn 4/4"});

  e.CheckFixBugEvent();  // the next visit of the event home screen
  EXPECT_EQ(u.GetResource(ResourceID::MonsterCoin), 1300);
}

// Ads lists Kill before Spawn, so Kill is paid first (500), then Spawn (300). Kill names Spawn as
// well once it is complete, yet Spawn pays a single time; the toast order shows the sequence.
TEST(EventQuestRepair, CompanionsAreFinishedInTheOrderOfTheirList) {
  World w;
  UseRepairTables(w);
  UserInfoEvent& e = w.Event();
  e.CurrentQuests = {Quest(Spawn, QuestType::SpawnAnyUnit, 4, 0), Quest(Kill, QuestType::DefeatEnemy, 5, 2),
                     Quest(Ads, QuestType::WatchAds, 2, 2)};

  e.CheckFixBugEvent();

  EXPECT_EQ(e.GetNumberCompleteEventQuest(), 3);
  EXPECT_EQ(Ids(e.CurrentQuests), (std::vector<int>{Spawn, Kill, Ads}));  // all complete: the order is kept
  EXPECT_EQ(w.User().GetResource(ResourceID::MonsterCoin), 500 + 300);
  w.engine.Step();
  EXPECT_EQ(QuestToasts(), (std::vector<std::string>{"kill 5/5", "spawn 4/4"}));
}

TEST(EventQuestRepair, NothingIsPaidForACompanionMissingFromTheSaveOrForAnUnfinishedQuest) {
  World w;
  UseRepairTables(w);
  UserInfoEvent& e = w.Event();
  const std::vector<QuestData> saved{Quest(Spawn, QuestType::SpawnAnyUnit, 4, 0),
                                     Quest(Kill, QuestType::DefeatEnemy, 5, 4),
                                     Quest(Gold, QuestType::CollectGold, 6, 6)};  // Food is not in the save
  e.CurrentQuests = saved;

  // Kill at 4 of 5 must not finish Spawn, and Gold at 6 of 6 names Food, which has no entry to
  // finish. Repeated runs show that nothing builds up from visit to visit.
  for (int visit = 0; visit < 3; ++visit) e.CheckFixBugEvent();

  EXPECT_EQ(e.CurrentQuests, saved);
  EXPECT_EQ(w.User().GetResource(ResourceID::Gem), 0);
  EXPECT_EQ(w.User().GetResource(ResourceID::MonsterCoin), 0);
  w.engine.Step();
  EXPECT_TRUE(QuestToasts().empty());
}
