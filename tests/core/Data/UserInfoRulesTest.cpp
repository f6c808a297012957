/*
 * Pins the rules that change a player's record during play: balances, counters, button gates,
 * tutorial steps, account binding, losses, daily quests and the lucky wheel. Each test sets the
 * few fields a rule reads, calls it, then checks the result and the fields it changed. Where a
 * rule notifies the rest of the game, a PostRecorder made beforehand collects the posts. Time
 * comes from the fixture's fake clock, so expiry and waiting rules can be tested to the second.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "core/Data/RecordHooks.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/HashTableData.h"

using records_test::PostRecorder;
using records_test::RecordFixture;

TEST(UserInfoResources, ReadingABalanceAddsItsKey) {
  RecordFixture f;
  // Reading is not free of side effects: the lookup inserts the key with 0, and that entry then
  // appears in the saved text.
  EXPECT_EQ(f.User().GetResource(ResourceID::Coin), 0);
  EXPECT_NE(ToDeviceJson(f.User()).find(R"("1":{"2100001":0})"), std::string::npos);
}

TEST(UserInfoResources, AddResourcePostsTheBalanceBeforeOnlyWhenAsked) {
  struct Case {
    ResourceID type;
    std::int64_t start;  // -1: no key yet
    std::int64_t add;
    bool updateUi;
    std::int64_t balance;
  };
  // The last case has no floor at zero: 30 - 100 leaves -70.
  const Case cases[] = {
      {ResourceID::Gem, -1, 50, true, 50},
      {ResourceID::Gem, 20, 50, true, 70},
      {ResourceID::Coin, 30, -100, false, -70},
  };
  for (const auto& c : cases) {
    RecordFixture f;
    // Has to run before the recorder exists, because SetResource posts to the same subject and
    // would be counted.
    if (c.start >= 0) f.User().SetResource(c.type, c.start);
    PostRecorder posts("UpdateResource");
    f.User().AddResource(c.type, c.add, c.updateUi);
    EXPECT_EQ(f.User().GetResource(c.type), c.balance);
    ASSERT_EQ(posts.posts.size(), c.updateUi ? 1u : 0u);
    if (!c.updateUi) continue;
    EXPECT_EQ(posts.posts[0].Get<int>(HashTableData::ResourceID), static_cast<int>(c.type));
    // For 20 + 50 the post carries 20, the balance before the change, and a missing key counts as
    // 0.
    EXPECT_EQ(posts.posts[0].Get<std::int64_t>(HashTableData::PreValue), c.start < 0 ? 0 : c.start);
  }
}

TEST(UserInfoResources, SetResourcePostsTheIdWithoutPreviousValue) {
  RecordFixture f;
  PostRecorder posts("UpdateResource");
  f.User().SetResource(ResourceID::MonsterCoin, 12);
  ASSERT_EQ(posts.posts.size(), 1u);
  EXPECT_EQ(posts.posts[0].Get<int>(HashTableData::ResourceID), static_cast<int>(ResourceID::MonsterCoin));
  EXPECT_FALSE(posts.posts[0].ContainsKey(HashTableData::PreValue));
  // The cost may equal the balance: 12 is enough for 12 but not for 13.
  EXPECT_TRUE(f.User().EnoughCost({ResourceID::MonsterCoin, 12}));
  EXPECT_FALSE(f.User().EnoughCost({ResourceID::MonsterCoin, 13}));
}

TEST(UserInfoCounters, LocalNotificationsCountFromIdFourUpToTwo) {
  RecordFixture f;
  std::vector<int> counts;
  // Ids below 4 do not touch the counter.
  for (int id : {1, 3, 0}) f.User().HandleLocalNotification(id);
  EXPECT_EQ(f.User().NotifyPerDay, 0);
  for (int i = 0; i < 3; ++i) {
    f.User().HandleLocalNotification(4);
    counts.push_back(f.User().NotifyPerDay);
  }
  // The third call finds the counter at exactly 2 and leaves it there.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 2}));
  f.User().NotifyPerDay = 5;  // a loaded value past the cap is left alone, as only exactly 2 stops counting
  f.User().HandleLocalNotification(8);
  EXPECT_EQ(f.User().NotifyPerDay, 6);
}

TEST(UserInfoCounters, ClickedTabSessionHoldsEachTabOnce) {
  RecordFixture f;
  // Store is 6 and Hero is 14; the second Store is ignored and the order of first clicks is kept.
  for (BadgeType t : {BadgeType::Store, BadgeType::Hero, BadgeType::Store}) f.User().AddClickedTabSession(t);
  EXPECT_EQ(f.User().ClickedTabSession, (std::vector<int>{6, 14}));
  f.User().ResetClickedTabSession();
  EXPECT_TRUE(f.User().ClickedTabSession.empty());
}

TEST(UserInfoGates, PauseAndSpeedUpButtons) {
  struct Case {
    int timeline, playerAge, enemyAge;
    bool bought;
    std::int64_t remain;
    bool pause, ads, timer;
  };
  // Pause stays locked while the timeline and both ages are 1, and passing 1 in one of them
  // unlocks it. The ads button also needs no time remaining, where -5 counts as none. The timer
  // needs time remaining and no purchase, so a bought speed-up with 30 left shows neither.
  const Case cases[] = {
      {1, 1, 1, false, 0, false, false, false}, {1, 1, 2, false, 0, true, true, false},
      {1, 2, 1, false, 0, true, true, false},   {1, 2, 1, false, 30, true, false, true},
      {1, 2, 1, true, 30, true, false, false},  {2, 1, 1, false, 0, true, true, false},
      {1, 1, 2, false, -5, true, true, false},
  };
  for (const auto& c : cases) {
    RecordFixture f;
    UserInfo& u = f.User();
    u.CurrentTimeLine = c.timeline;
    u.CurPlayerAgeIndex = c.playerAge;
    u.HighestEnemyAgeIndex = c.enemyAge;
    u.SpeedUpBought = c.bought;
    u.SpeedUpRemain = c.remain;
    EXPECT_EQ(u.CanActivePauseButton(), c.pause);
    EXPECT_EQ(u.CanActiveSpeedUpAdsButton(), c.ads);
    EXPECT_EQ(u.CanActiveSpeedUpTimerButton(), c.timer);
  }
}

TEST(UserInfoGates, SkipAdsUntilTheExpiry) {
  RecordFixture f;
  EXPECT_FALSE(f.User().IsSkipAds());
  f.User().TimeExpireSkipAds = TimeManager::Now().AddSeconds(1);
  EXPECT_TRUE(f.User().IsSkipAds());
  // The expiry moment itself no longer skips ads; the expiry must lie later than now.
  f.User().TimeExpireSkipAds = TimeManager::Now();
  EXPECT_FALSE(f.User().IsSkipAds());
}

TEST(UserTutorialRules, CompletingAStepTwicePostsOnce) {
  RecordFixture f;
  // The subject ends in the step's name, so the recorder hears this step and not the others.
  PostRecorder posts("de_active_FirstGacha");
  f.User().Tutorial.Complete(SoftTutorialType::FirstGacha);
  f.User().Tutorial.Complete(SoftTutorialType::FirstGacha);
  // The list holds the step's number once, which is also what keeps the second call from posting.
  EXPECT_EQ(f.User().Tutorial.listTutorialCompleted, (std::vector<int>{4}));
  EXPECT_EQ(posts.plainPosts, 1);
  EXPECT_TRUE(f.User().Tutorial.IsComplete(SoftTutorialType::FirstGacha));
  EXPECT_FALSE(f.User().Tutorial.IsComplete(SoftTutorialType::FirstBattle));
}

TEST(PlayerHolder, AccountIdIsCopiedAndBoundOnlyOnce) {
  RecordFixture f;
  f.User().BindingPlayerId = "acc-1";
  Player::FillPlayerIdFromUserInfo();
  EXPECT_EQ(f.Event().BindingPlayerId, std::optional<std::string>("acc-1"));

  // An empty account id counts as none and must not overwrite the id the event record already has.
  f.User().BindingPlayerId = "";
  f.Event().BindingPlayerId = "kept";
  Player::FillPlayerIdFromUserInfo();
  EXPECT_EQ(f.Event().BindingPlayerId, std::optional<std::string>("kept"));

  RecordHooks::DefaultAuthMethod = [] { return 10; };
  f.User().BindingPlayerId.reset();
  f.Event().BindingPlayerId.reset();
  // With the hook answering 10, a sign-in by method 0 binds neither record, while method 10 binds
  // both.
  Player::FillPlayerId("guest", 0);
  EXPECT_FALSE(f.User().BindingPlayerId.has_value());
  Player::FillPlayerId("google-7", 10);
  EXPECT_EQ(f.User().BindingPlayerId, std::optional<std::string>("google-7"));
  EXPECT_EQ(f.Event().BindingPlayerId, std::optional<std::string>("google-7"));
  // Once an id is bound, a later sign-in with another account does not replace it.
  Player::FillPlayerId("google-8", 10);
  EXPECT_EQ(f.User().BindingPlayerId, std::optional<std::string>("google-7"));
  // The hook is shared by the whole process and outlives the fixture, so the 10 must not leak into
  // later tests.
  RecordHooks::DefaultAuthMethod = [] { return -1000; };
}

TEST(PlayerHolder, RecordsMustBeLoadedBeforeUse) {
  // A bare engine is used because RecordFixture would already have filled both records.
  engine::Engine engine;
  EXPECT_THROW(Player::CurrentUser(), std::logic_error);
  EXPECT_THROW(Player::CurrentUserEvent(), std::logic_error);
}

TEST(LoseBattleRules, LossesCountForOffersAndSuggestions) {
  RecordFixture f;
  UserInfo& u = f.User();
  u.CurrentTimeLine = 1;
  // Six losses stay one short of the seventh, which raises the suggestion.
  for (int i = 0; i < 6; ++i) u.ProcessLoseBattle(false);
  EXPECT_FALSE(u.isShowSuggest);
  EXPECT_FALSE(u.isLoseTimeline);  // timeline 1
  u.ProcessLoseBattle(true);
  // A win clears the offer count, so the next loss makes it 1 while the life-long count goes from
  // 6 to 7.
  EXPECT_EQ(u.userFlashSaleData.LoseBattleCount, 0);
  EXPECT_EQ(u.Tracking.LoseBattleCount, 6);  // wins do not reset the life-long counter
  u.CurrentTimeLine = 2;
  u.ProcessLoseBattle(false);
  EXPECT_TRUE(u.isShowSuggest);  // the 7th loss of the player's life
  EXPECT_TRUE(u.isLoseTimeline);
  EXPECT_EQ(u.userFlashSaleData.LoseBattleCount, 1);
  // Cleared by hand so that the next true can come from nothing but loss 14; the loop below covers
  // losses 8 to 13.
  u.isShowSuggest = false;
  for (int i = 0; i < 6; ++i) u.ProcessLoseBattle(false);
  EXPECT_FALSE(u.isShowSuggest);
  u.ProcessLoseBattle(false);
  EXPECT_TRUE(u.isShowSuggest);  // the 14th
  u.ProcessLoseBattle(true);
  EXPECT_FALSE(u.isLoseTimeline);
}

TEST(DailyQuestRules, ProgressCountsOnlyTheOpenQuestOfItsType) {
  RecordFixture f;
  UserInfo& u = f.User();
  u.CurrentQuest = QuestData(5, QuestType::DefeatEnemy, 10, 8);
  // Another quest type neither counts nor reports progress.
  EXPECT_FALSE(u.CalculatorQuest(QuestType::SpawnAnyUnit, 5));
  EXPECT_TRUE(u.CalculatorQuest(QuestType::DefeatEnemy, 5));
  // 8 + 5 runs past the target of 10 and is not cut back. The quest is now complete, so the next
  // call adds nothing.
  EXPECT_EQ(u.CurrentQuest.progress, 13);
  EXPECT_FALSE(u.CalculatorQuest(QuestType::DefeatEnemy, 1));
  EXPECT_EQ(u.CurrentQuest.progress, 13);
}

TEST(DailyQuestRules, ClaimRefusesIncompleteQuestsAndTheClosingEntry) {
  RecordFixture f;
  UserInfo& u = f.User();
  // Filled in advance to prove that a refused claim empties the reward instead of leaving an old
  // one behind.
  std::optional<ResourceData> reward = ResourceData{ResourceID::Gem, 1};
  u.CurrentQuest = QuestData(5, QuestType::DefeatEnemy, 10, 9);
  EXPECT_FALSE(u.ClaimCurrentQuest(reward));
  EXPECT_FALSE(reward.has_value());
  // Progress 999 against a target of 0 would pass as complete, so the refusal has to come from
  // this being the closing entry.
  u.CurrentQuest = QuestData(-1, QuestType::None, 0, 999);
  EXPECT_FALSE(u.ClaimCurrentQuest(reward));
  EXPECT_EQ(u.CurrentQuest, QuestData(-1, QuestType::None, 0, 999));
}

TEST(LuckyWheelRules, DailyResetRestoresTheFreeSpinOnly) {
  RecordFixture f;
  UserInfo& u = f.User();
  u.ResetLuckyWheelData();
  // A player without wheel data gets a first set with one free and one ads spin.
  EXPECT_EQ(u.luckyWheelData, LuckyWheelData(1, 1, 0));
  u.luckyWheelData = LuckyWheelData(0, 0, 500);
  u.ResetLuckyWheelData();
  // Existing data gets just the free spin back; the ads spins stay at 0 and the next ads time at
  // 500.
  EXPECT_EQ(u.luckyWheelData, LuckyWheelData(1, 0, 500));
  u.luckyWheelData->adsSpinNumber = 4;
  u.AddAdsSpinNumber();
  // The call sets the number to 1 and does not add to the 4.
  EXPECT_EQ(u.luckyWheelData->adsSpinNumber, 1);
}

TEST(LuckyWheelRules, ButtonAfterFourBattlesOrSixHours) {
  RecordFixture f;
  f.SetGameSeconds(1000);
  f.User().Tracking.CreatedTime = TimeManager::Now();
  f.User().BattleCount = 3;
  EXPECT_FALSE(f.User().CanActiveLuckyWheelButton());
  // Six hours are 21600 seconds, so one second less is still too early with three battles.
  f.SetGameSeconds(1000 + 21599);
  EXPECT_FALSE(f.User().CanActiveLuckyWheelButton());
  f.SetGameSeconds(1000 + 21600);
  EXPECT_TRUE(f.User().CanActiveLuckyWheelButton());
  // Back to the moment of creation, so the fourth battle alone must show the button.
  f.SetGameSeconds(1000);
  f.User().BattleCount = 4;
  EXPECT_TRUE(f.User().CanActiveLuckyWheelButton());
}
