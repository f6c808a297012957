/*
 * Tests quests from the daily draw to the claim, and event quests from creation to payout.
 * UseQuestTables() builds the tables that the expected numbers rest on, and Generate() scripts the
 * random source so that a drawn list can be compared id by id. Daily quests advance through
 * UpdateQuest() on CurrentQuest and are paid when claimed; event quests advance through
 * UpdateEventQuest() on a list in the event record and are paid at once on completion. State lives
 * in the World, so a test that needs it builds its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CollectionTestSupport.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Extensions/StringExtensions.h"
#include "engine/device/Camera.h"
#include "rules/Quest/QuestHelper.h"

using namespace rules_test;

namespace {

constexpr int Unit1 = 901;  // food cost 10
constexpr int Unit2 = 902;  // food cost 20
constexpr int Unit3 = 903;  // food cost 0 (a broken row)
constexpr int Enemy = 911;  // drops 3 coins
constexpr int EventUnitOld = 921;
constexpr int EventUnit = 922;

constexpr int AdsQuest = 10;
constexpr int CoinFirstQuest = 9;
constexpr int FixedGoldQuest = 8;
constexpr int UnlockQuest = 101;
constexpr int AgeQuest = 102;
constexpr int KillQuest = 103;
constexpr int GemQuest = 104;

// A fixedRequired of 0 leaves the amount to be computed from the other tables; the values above 0
// are used as they are.
Json Row(int id, QuestType type, int fixedRequired, Json reward) {
  return {{"id", id},
          {"questType", static_cast<int>(type)},
          {"fixedRequired", fixedRequired},
          {"resourceData", std::move(reward)},
          {"checkFinish", Json::array()}};
}

Json Unit(int id, int costFood, int dropGold) {
  Json row = UnitRow(id, 10, 1);
  row["costFood"] = costFood;
  row["dropGold"] = dropGold;
  return row;
}

// Daily quests 1-7 drawn (one per kind), 8 a fixed 20-coin quest, 9 the first-game quest, 10 the ads quest; every
// daily reward is id x 10 Gems. Event quests: unlock the second unit at age 2, reach age 3, kill 5, spawn (computed).
// The player's food speed is `foodSpeed`; the line-up is Unit1, Unit2, Unit3 against Enemy. `coinFirstQuest` is the
// first-game quest.
void UseQuestTables(World& w, float foodSpeed = 0.5f, int coinFirstQuest = CoinFirstQuest) {
  w.Edit<UpgradeConfig>([&](Json& t) { t["items"][0]["foodSpeed"] = foodSpeed; });
  w.Edit<UnitStatConfig>([](Json& t) {
    for (Json row : {Unit(Unit1, 10, 1), Unit(Unit2, 20, 1), Unit(Unit3, 0, 1), Unit(Enemy, 10, 3)})
      t["items"].push_back(row);
  });
  // The first enemy of this age supplies the coin drop in the CollectGold amount, so 3 coins here
  // give 0.5 x 100 x 3 / 10 = 15.
  w.Edit<TimelineConfig>([](Json& t) {
    for (Json& age : t["items"])
      if (age["ageId"] == 101) age["enemyUnit"]["firstUnit"] = Enemy;
  });
  // Two rows now share the same age but name different second units, so a lookup that stops at the
  // first would return EventUnitOld.
  w.Edit<MonsterTimelineConfig>([](Json& t) {
    t["items"][1]["playerUnit"]["secondUnit"] = EventUnitOld;
    Json later = t["items"][1];
    later["playerUnit"]["secondUnit"] = EventUnit;  // the last row of age 2 names the unit
    t["items"].push_back(later);
  });
  w.Load();
  Json elements = Json::array();
  const QuestType kinds[] = {QuestType::SpawnUnit1,   QuestType::SpawnUnit2,  QuestType::SpawnUnit3,
                             QuestType::SpawnAnyUnit, QuestType::CollectGold, QuestType::ProduceFood,
                             QuestType::DefeatEnemy};
  for (int id = 1; id <= 7; ++id) elements.push_back(Row(id, kinds[id - 1], 0, Resource(ResourceID::Gem, id * 10)));
  elements.push_back(Row(FixedGoldQuest, QuestType::CollectGold, 20, Resource(ResourceID::Gem, 80)));
  elements.push_back(Row(CoinFirstQuest, QuestType::CollectGold, 0, Resource(ResourceID::Gem, 90)));
  elements.push_back(Row(AdsQuest, QuestType::WatchAds, 2, Resource(ResourceID::Gem, 100)));
  LoadQuestTable(w, {{"items",
                      {{{"questAds", AdsQuest},
                        {"numberDailyQuest", 5},
                        {"questCoinFirstGame", coinFirstQuest},
                        {"questRandom", {1, 2, 3, 4, 5, 6, 7, FixedGoldQuest}}}}},
                     {"elements", elements},
                     {"eventElements",
                      {Row(UnlockQuest, QuestType::UnlockUnit2, 2, Resource(ResourceID::MonsterCoin, 300)),
                       Row(AgeQuest, QuestType::DefeatAge, 3, Resource(ResourceID::MonsterCoin, 500)),
                       Row(KillQuest, QuestType::DefeatEnemy, 5, Resource(ResourceID::MonsterCoin, 50)),
                       Row(GemQuest, QuestType::SpawnAnyUnit, 0, Resource(ResourceID::Gem, 5))}}});
  // Order matters: SpawnUnit1 to SpawnUnit3 take their cost from the entry at that place, and
  // SpawnAnyUnit and CollectGold use the first.
  w.User().CurrentUnits = {{Unit1, true}, {Unit2, true}, {Unit3, false}};
}

// Seven comparisons that keep the eight drawn ids in table order.
const std::vector<int> KeepOrder(7, 1);

// Draws a daily list from scripted random numbers: first the comparisons that order the candidate
// ids, then the place where the ads quest goes. The script is consumed in that order, so a wrong
// count of comparisons would turn one of them into the position.
std::vector<int> Generate(std::vector<int> comparisons, int position) {
  comparisons.push_back(position);
  engine::Random::Source().ScriptInts(comparisons);
  return QuestHelper::GenDailyQuest();
}

}  // namespace

// With the order kept, the first four drawn ids are 1, 2, 3, 4. Placing 10 at index 1 gives 1, 10,
// 2, 3, 4, and quest 9, which was not drawn, takes the place of 1.
TEST(DailyQuestList, BeforeAnyQuestTheFirstGameQuestLeadsAndTheAdsQuestIsSecondOrThird) {
  World w;
  UseQuestTables(w);
  EXPECT_EQ(Generate(KeepOrder, 1), (std::vector<int>{CoinFirstQuest, AdsQuest, 2, 3, 4}));
  EXPECT_EQ(Generate(KeepOrder, 2), (std::vector<int>{CoinFirstQuest, 2, AdsQuest, 3, 4}));
}

// Here quest 3 is the first-game quest and is among the drawn ids. From 1, 2, 10, 3, 4 it trades
// places with 1, so no id is lost or doubled.
TEST(DailyQuestList, ADrawnFirstGameQuestSwapsPlacesWithTheFirstId) {
  World w;
  UseQuestTables(w, 0.5f, 3);
  EXPECT_EQ(Generate(KeepOrder, 2), (std::vector<int>{3, 2, AdsQuest, 1, 4}));
}

TEST(DailyQuestList, WithQuestsCountedTheAdsQuestMayLeadAndNothingIsForced) {
  World w;
  UseQuestTables(w);
  // A count above zero lifts the first-game rule, so position 0 is possible and 1 keeps its place
  // in the list.
  w.User().Tracking.QuestCount = 5;
  EXPECT_EQ(Generate(KeepOrder, 0), (std::vector<int>{AdsQuest, 1, 2, 3, 4}));
  // Comparisons 0 swap and 1 stop: 2 moves before 1, then 3 moves to the front.
  EXPECT_EQ(Generate({0, 0, 0, 1, 1, 1, 1, 1}, 2), (std::vector<int>{3, 2, AdsQuest, 1, 4}));
}

TEST(DailyQuestList, AnyRandomRunGivesAWellFormedList) {
  World w;
  UseQuestTables(w);
  // Real seeds replace the script; with QuestCount at its starting value, quest 9 must lead, which
  // leaves index 1 or 2 for the ads quest.
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    std::vector<int> list = QuestHelper::GenDailyQuest();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], CoinFirstQuest);
    EXPECT_TRUE(list[1] == AdsQuest || list[2] == AdsQuest);
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 5u) << "seed " << seed;
  }
}

// The food-based amounts start from foodSpeed x 100, so 0.5 gives 50 food and 0.33 gives 33.
// Divided by a unit cost of 10 that is 5 or 3 spawns, with fractions dropped.
TEST(DailyQuestRequired, AmountsComeFromFoodSpeedCostsAndDrops) {
  struct Case {
    float foodSpeed;
    int questId;
    int expected;
  };
  const std::vector<Case> cases{
      {0.5f, 5, 15},               // CollectGold: 0.5 x 100 x 3 / 10
      {0.33f, 4, 3},               // SpawnAnyUnit: 33 / 10, truncated
      {0.5f, 1, 5},                // SpawnUnit1: the first unit's cost
      {0.5f, 2, 2},                // SpawnUnit2: the second unit's cost, 50 / 20 truncated
      {0.5f, 3, 1},                // SpawnUnit3: a zero food cost gives 1, not an overflow
      {0.33f, 6, 33},              // ProduceFood
      {0.5f, 7, 1},                // DefeatEnemy
      {0.5f, FixedGoldQuest, 20},  // a fixed amount wins over the formula
      {0.5f, AdsQuest, 2},
  };
  for (const Case& c : cases) {
    World w;
    UseQuestTables(w, c.foodSpeed);
    QuestData quest = QuestHelper::GetDailyQuestData(c.questId);
    EXPECT_EQ(quest.required, c.expected) << "quest " << c.questId;
    EXPECT_EQ(quest.progress, 0);
  }
}

TEST(DailyQuestRequired, AZeroFoodCostOfTheFirstUnitGivesOne) {
  World w;
  UseQuestTables(w);
  // Unit3 costs 0 and now stands first, where both formulas take their divisor from; the result
  // must be 1.
  w.User().CurrentUnits = {{Unit3, true}, {Unit1, false}, {Unit2, false}};
  EXPECT_EQ(QuestHelper::GetDailyQuestData(4).required, 1);  // SpawnAnyUnit
  EXPECT_EQ(QuestHelper::GetDailyQuestData(5).required, 1);  // CollectGold
}

TEST(DailyQuestProgress, QuestsCountFromTheSixthBattleInTheCampaignBattleOnly) {
  struct Case {
    int battleCount;
    GameState state;
    QuestType questType;  // of the current quest and of the update
    std::int64_t progressAfter;
  };
  const std::vector<Case> cases{
      {5, GameState::Battle, QuestType::SpawnAnyUnit, 0},
      {6, GameState::Battle, QuestType::SpawnAnyUnit, 1},
      {6, GameState::Lobby, QuestType::SpawnAnyUnit, 0},
      {6, GameState::Zombie, QuestType::ProduceFood, 0},  // food of a dungeon battle
      {6, GameState::Lobby, QuestType::WatchAds, 1},      // ads count anywhere ...
      {5, GameState::Lobby, QuestType::WatchAds, 0},      // ... but not before the sixth battle
  };
  for (const Case& c : cases) {
    World w;
    UseQuestTables(w);
    UserInfo& user = w.User();
    user.BattleCount = c.battleCount;
    w.gameState = c.state;
    // The table has SpawnUnit1 for id 1, but counting goes by the type stored in the quest itself.
    // A required amount of 10 keeps one step from completing it.
    user.CurrentQuest = QuestData(1, c.questType, 10, 0);
    PostCounter changes{std::string(NT::QuestChange)};
    QuestHelper::UpdateQuest(c.questType, 1);
    EXPECT_EQ(user.CurrentQuest.progress, c.progressAfter) << c.battleCount << " battles";
    // progressAfter is 0 or 1 here, so it also gives the number of posts: one for a counted
    // update, none for an ignored one.
    EXPECT_EQ(changes.count, c.progressAfter);
  }
}

TEST(DailyQuestProgress, OnlyTheCurrentOpenQuestOfThatKindCountsAndProgressHasNoCap) {
  World w;
  UseQuestTables(w);
  UserInfo& user = w.User();
  user.BattleCount = 6;
  w.gameState = GameState::Battle;
  user.CurrentQuest = QuestData(5, QuestType::CollectGold, 10, 6);
  PostCounter changes{std::string(NT::QuestChange)};
  QuestHelper::UpdateQuest(QuestType::DefeatEnemy, 1);  // another kind: no change, no post
  EXPECT_EQ(changes.count, 0);
  QuestHelper::UpdateQuest(QuestType::CollectGold, 8);
  EXPECT_EQ(user.CurrentQuest.progress, 14);            // 14 of 10 stays
  QuestHelper::UpdateQuest(QuestType::CollectGold, 8);  // complete: no longer counts
  EXPECT_EQ(user.CurrentQuest.progress, 14);
  EXPECT_EQ(changes.count, 1);
}

TEST(DailyQuestChain, EachClaimMovesToTheNextIdUntilTheClosingEntry) {
  World w;
  UseQuestTables(w);
  UserInfo& user = w.User();
  user.ListQuestDaily = {CoinFirstQuest, AdsQuest, FixedGoldQuest};
  user.CurrentQuest = QuestHelper::GetFirstDailyQuest(user.ListQuestDaily);
  EXPECT_EQ(user.CurrentQuest.id, CoinFirstQuest);

  std::optional<ResourceData> reward;
  // The quest is finished before each claim; the claim pays the reward, hands it back through the
  // argument and moves CurrentQuest to the next id in ListQuestDaily.
  user.CurrentQuest.SetFinish();
  ASSERT_TRUE(user.ClaimCurrentQuest(reward));
  EXPECT_EQ(reward, (ResourceData{ResourceID::Gem, 90}));
  EXPECT_EQ(user.CurrentQuest, QuestData(AdsQuest, QuestType::WatchAds, 2, 0));

  user.CurrentQuest.SetFinish();
  ASSERT_TRUE(user.ClaimCurrentQuest(reward));
  EXPECT_EQ(user.CurrentQuest.id, FixedGoldQuest);
  user.CurrentQuest.SetFinish();
  ASSERT_TRUE(user.ClaimCurrentQuest(reward));
  EXPECT_EQ(user.CurrentQuest, QuestHelper::EndOfDayQuest());
  EXPECT_EQ(user.GetResource(ResourceID::Gem), 90 + 100 + 80);

  EXPECT_EQ(QuestHelper::GetNextDailyQuest(), QuestHelper::EndOfDayQuest());  // the marker stays
  user.CurrentQuest = QuestData(7, QuestType::DefeatEnemy, 1, 0);             // an id not in the list
  EXPECT_EQ(QuestHelper::GetNextDailyQuest(), QuestHelper::EndOfDayQuest());
}

TEST(QuestTexts, DailyTextsShortenNumbersAndNameTheLineUpUnit) {
  World w;
  UseQuestTables(w);
  // Text keys are the quest kind in snake case. For a unit quest {0} is the unit's name, looked up
  // by id, which shifts the amounts to {1} and {2}.
  UseTexts(w, {{"spawn_unit_2", "{0} {1}/{2}"}, {"collect_gold", "gold {0}/{1}"}, {"unit_name_902", "Archer"}});
  EXPECT_EQ(QuestHelper::GetDescription(QuestData(5, QuestType::CollectGold, 20000, 12500)), "gold 12.5K/20K");
  EXPECT_EQ(QuestHelper::GetDescription(QuestData(5, QuestType::CollectGold, 30, 7)), "gold 7/30");
  EXPECT_EQ(QuestHelper::GetDescription(QuestData(2, QuestType::SpawnUnit2, 12, 3)), "Archer 3/12");
}

TEST(QuestTexts, EventTextsUsePlainNumbersTheRequiredAgeAndTheEventUnit) {
  World w;
  UseQuestTables(w);
  // Only 922 has a name here, so the text shows that the unit comes from the last row for age 2
  // rather than from the row with 921.
  UseTexts(w, {{"defeat_enemy", "kill {0}/{1}"},
               {"defeat_age", "age {0}"},
               {"unlock_unit_2", "unlock {0}"},
               {"unit_name_922", "Ogre"}});
  EXPECT_EQ(QuestHelper::GetEventQuestDescription(QuestData(KillQuest, QuestType::DefeatEnemy, 20000, 12500)),
            "kill 12500/20000");
  EXPECT_EQ(QuestHelper::GetEventQuestDescription(QuestData(AgeQuest, QuestType::DefeatAge, 3, 0)), "age 3");
  EXPECT_EQ(QuestHelper::GetEventQuestDescription(QuestData(UnlockQuest, QuestType::UnlockUnit2, 2, 0)), "unlock Ogre");
}

TEST(EventQuests, CreatedOnceFromTheEventRowsAndEmptiedWhenTheWindowEnds) {
  World w;
  UseQuestTables(w);
  UserInfoEvent& event = w.Event();
  QuestHelper::GenerateListQuestEventIfNeeded();
  ASSERT_EQ(event.CurrentQuests.size(), 4u);
  EXPECT_EQ(event.CurrentQuests[0], QuestData(UnlockQuest, QuestType::UnlockUnit2, 2, 0));
  EXPECT_EQ(event.CurrentQuests[3], QuestData(GemQuest, QuestType::SpawnAnyUnit, 5, 0));  // computed: 50 / 10
  // Progress serves as a marker: creating the list a second time would set it back to 0.
  event.CurrentQuests[2].progress = 4;
  QuestHelper::GenerateListQuestEventIfNeeded();
  EXPECT_EQ(event.CurrentQuests.size(), 4u);
  EXPECT_EQ(QuestHelper::GetQuestData(KillQuest)->progress, 4);
  EXPECT_FALSE(QuestHelper::GetQuestData(999).has_value());
  QuestHelper::ResetEventQuestData();
  EXPECT_TRUE(event.CurrentQuests.empty());
}

TEST(EventQuests, OutsideTheWindowNothingChanges) {
  World w;
  UseQuestTables(w);
  QuestHelper::GenerateListQuestEventIfNeeded();
  // isInMonsterEvent is left at its default here, so even 5 kills, enough to complete the quest
  // and pay 50, must leave progress and balance as they are.
  QuestHelper::UpdateEventQuest(QuestType::DefeatEnemy, 5);
  EXPECT_EQ(QuestHelper::GetQuestData(KillQuest)->progress, 0);
  EXPECT_EQ(w.User().GetResource(ResourceID::MonsterCoin), 0);
}

namespace {

// Listens to "UpdateResource" and keeps the balance-before of each post that has one.
struct CounterCountUps {
  // Registers with this object and the address of tag as its identity, and the callback holds
  // this, so an instance must stay where it was built.
  CounterCountUps() {
    NotificationCenter::Instance().Add(NT::UpdateResource, Delegator(this, &tag, [this](const Hashtable& data) {
                                         if (data.ContainsKey(HashTableData::PreValue))
                                           preValues.push_back(data.Get<std::int64_t>(HashTableData::PreValue));
                                       }));
  }
  ~CounterCountUps() {
    // Owner and tag are the same as at registration; the callback differs, so the match rests on
    // those two. Without the removal the center would keep a callback into a destroyed object.
    NotificationCenter::Instance().Remove(NT::UpdateResource, Delegator(this, &tag, [](const Hashtable&) {}));
  }
  std::vector<std::int64_t> preValues;
  int tag = 0;
};

}  // namespace

TEST(EventQuests, ACompletedQuestPaysAtOnceThenItsToastEndsAndTheCounterCountsUpByTheReward) {
  World w;
  UseQuestTables(w);
  UseTexts(w, {{"defeat_enemy", "kill {0}/{1}"}});
  engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  engine::Transform* counter = engine::GameObject::Create("monster coin counter")->transform();
  ResourceVisualDisplayer::Instance()->AddTargetPointResource({ResourceID::MonsterCoin, counter});
  UserInfo& user = w.User();
  user.AddResource(ResourceID::MonsterCoin, 1000, false);
  user.AddResource(ResourceID::CoinInGame, 70, false);  // coins earned in the event battle so far
  w.Event().isInMonsterEvent = true;
  QuestHelper::GenerateListQuestEventIfNeeded();
  // Created after the opening grants, so what it collects comes from the quest payout alone.
  CounterCountUps countUps;

  QuestHelper::UpdateEventQuest(QuestType::DefeatEnemy, 4);
  EXPECT_EQ(QuestHelper::GetQuestData(KillQuest)->progress, 4);
  EXPECT_EQ(user.GetResource(ResourceID::MonsterCoin), 1000);

  QuestHelper::UpdateEventQuest(QuestType::DefeatEnemy, 1);
  EXPECT_EQ(user.GetResource(ResourceID::MonsterCoin), 1050);  // paid before the toast shows
  w.engine.Step();
  const auto& toasts = ToastManager::Instance()->Queues();
  ASSERT_TRUE(toasts.count(ToastVisualType::Quest));
  Toast* toast = nullptr;
  for (auto* child : ToastManager::Instance()->transform()->Children())
    if (child->gameObject()->activeSelf()) toast = child->gameObject()->GetComponent<Toast>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->_displayText->text, "kill 5/5");
  EXPECT_EQ(toast->_displayNumberText->text, "50");

  w.engine.StepSeconds(1.5f);
  EXPECT_TRUE(countUps.preValues.empty());  // the toast is still up
  // By the next check 5.5 seconds have been stepped since the toast was read. The one post carries
  // 1000, the balance before the reward, so the counter runs from 1000 to 1050.
  w.engine.StepSeconds(4.0f);
  EXPECT_EQ(countUps.preValues, std::vector<std::int64_t>{1000});
}

// Goes through the enum's own name list, so a quest kind listed there without a text fails here;
// SpawnAnyUnit, for example, needs the key spawn_any_unit.
TEST(QuestTexts, TheShippedStringTableHoldsATextForEveryQuestKind) {
  Json texts = engine::json::Parse(ReadShippedAsset("KTR.en.json"));
  for (const auto& [type, name] : engine::EnumNames<QuestType>::values) {
    if (type == QuestType::None) continue;
    EXPECT_TRUE(texts.contains(StringExtensions::ToSnakeCase(name))) << name;
  }
}
