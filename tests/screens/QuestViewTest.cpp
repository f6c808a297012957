/*
 * Checks the daily-quest strip of the battle page: from which battle it shows, when it can be
 * claimed, and what a claim pays, tracks and changes. Tests set the battle count when the game
 * starts, change quest progress directly in the user data, and post a notification so that the
 * strip reads it again. A claim is a tap on the strip's button, after which the current quest is
 * the next one, so the reward and type of the old one must be read beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameServices/GameServices.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "fixtures/ScreenFixture.h"
#include "rules/Quest/QuestHelper.h"
#include "screens/HomeScene/Tabs/BattleTab.h"

namespace {

// The daily-quest strip on the battle page of the real home screen.
class QuestViewTest : public fixtures::ScreenTest {
 protected:
  QuestViewTest() { StubPopups({SceneName::BattleScene}); }
  // The search includes inactive objects, so the page and its strip are found while they are
  // hidden.
  BattleTab* Page() const { return Home()->root()->GetComponentInChildren<BattleTab>(true); }
  QuestView* Strip() const { return Page()->questView.Get(); }
  bool StripShown() const { return Strip()->gameObject()->activeSelf(); }
  // Tapping start counts the battle. The battle screen is a stub, so the lobby state is set here
  // by hand before the home screen is shown again.
  void StartBattleAndReturn() {
    ASSERT_TRUE(Tap(Page()->battleButton.Get()));
    engine.Step();
    GameServices::Instance().SetGameState(GameState::Lobby);
    root->ShowScreen(std::string(SceneName::HomeScene));
    engine.Step();
  }
  // Writing the progress alone does not tell the strip anything; the post makes it refresh and
  // become claimable.
  void CompleteQuest() {
    User().CurrentQuest.progress = User().CurrentQuest.required;
    NotificationCenter::Instance().Post(NT::QuestChange);
  }
  int EarnEvents() const { return static_cast<int>(Events("earn_resource").size()); }
};

TEST_F(QuestViewTest, HiddenThroughFiveBattlesAndShownFromTheStartOfTheSixth) {
  // The count goes from 4 to 5 with the first start, which still hides the strip, and to 6 with
  // the second, which shows it.
  StartGame([](UserInfo& user) { user.BattleCount = 4; });
  EXPECT_FALSE(StripShown());
  StartBattleAndReturn();
  EXPECT_EQ(User().BattleCount, 5);
  EXPECT_FALSE(StripShown());
  ASSERT_TRUE(Tap(Page()->battleButton.Get()));
  EXPECT_TRUE(StripShown());  // already at the start, before the battle screen is up
}

TEST_F(QuestViewTest, TheStripShowsTheQuestAndIsClaimableOnlyWhenComplete) {
  StartGame([](UserInfo& user) { user.BattleCount = 6; });
  ASSERT_TRUE(StripShown());
  const UserInfo& user = User();
  // The strip prints "1 of the list size", and a list of at least two leaves a quest to move on
  // to.
  ASSERT_GE(user.ListQuestDaily.size(), 2u);
  EXPECT_FALSE(Strip()->buttonQuest->interactable);
  EXPECT_EQ(Strip()->buttonQuest->image()->sprite.name, "sprite-ui-btn-black");
  EXPECT_FALSE(Strip()->animator->enabled());
  EXPECT_EQ(Strip()->description->text, QuestHelper::GetDescription(user.CurrentQuest));
  EXPECT_EQ(Strip()->resourceText->text, std::to_string(QuestHelper::GetResourceReward(user.CurrentQuest.id).value));
  EXPECT_EQ(Strip()->currentTaskText->text,
            LocalizationUtils::GetGeneralLocalized("daily_task", 1, static_cast<int>(user.ListQuestDaily.size())));
  // The tap is refused while the quest is incomplete, because the button is not interactable.
  EXPECT_FALSE(Tap(Strip()->buttonQuest.Get()));

  CompleteQuest();
  EXPECT_TRUE(Strip()->buttonQuest->interactable);
  EXPECT_EQ(Strip()->buttonQuest->image()->sprite.name, "sprite-ui-btn-yellow");
  EXPECT_TRUE(Strip()->animator->enabled());
}

TEST_F(QuestViewTest, AClaimPaysOnceSoundsFliesAndMovesOnAndTheLastHidesTheStrip) {
  StartGame([](UserInfo& user) { user.BattleCount = 6; });
  UserInfo& user = User();
  // List size, reward, balance and type are all read before the tap, since the claim replaces the
  // current quest.
  const int quests = static_cast<int>(user.ListQuestDaily.size());
  ResourceData reward = QuestHelper::GetResourceReward(user.CurrentQuest.id);
  std::int64_t before = user.GetResource(reward.resourceType);
  QuestType claimed = user.CurrentQuest.questType;
  CompleteQuest();
  ASSERT_TRUE(Tap(Strip()->buttonQuest.Get()));
  EXPECT_EQ(user.GetResource(reward.resourceType), before + reward.value);
  EXPECT_EQ(SoundsPlaying("Buy_Upgrade_Finish_Quest"), 1);
  EXPECT_TRUE(user.Tutorial.IsComplete(SoftTutorialType::DailyQuest));
  // Fewer idle icons than the pool holds means that some are in flight.
  EXPECT_LT(ResourceVisualDisplayer::Instance()->IdleIcons(), ResourceVisualDisplayer::PoolSize);
  auto earned = Events("earn_resource");
  ASSERT_EQ(earned.size(), 1u);
  // Of the event's parameters, index 4 carries the quest type as text and index 6 the balance
  // after the reward was added.
  EXPECT_EQ(std::get<std::string>(earned[0].parameters[4].value), engine::EnumToString(claimed));
  EXPECT_EQ(std::get<std::int64_t>(earned[0].parameters[6].value), before + reward.value);
  EXPECT_EQ(Strip()->currentTaskText->text, LocalizationUtils::GetGeneralLocalized("daily_task", 2, quests));
  EXPECT_FALSE(Strip()->buttonQuest->interactable);

  // Starts at 1 because the first quest has already been claimed above; with three quests this
  // would claim two more.
  for (int i = 1; i < quests; ++i) {
    CompleteQuest();
    ASSERT_TRUE(Tap(Strip()->buttonQuest.Get()));
  }
  EXPECT_EQ(user.CurrentQuest.questType, QuestType::None);
  EXPECT_FALSE(StripShown());
  // One event per quest: no claim paid twice and none was skipped.
  EXPECT_EQ(EarnEvents(), quests);
  NotificationCenter::Instance().Post(NT::QuestChange);  // its listeners are gone with it
  EXPECT_FALSE(StripShown());
}

TEST_F(QuestViewTest, ABattleCountThatSkipsSixStillWiresOneClaimPerTap) {
  StartGame([](UserInfo& user) { user.BattleCount = 5; });
  // The strip starts hidden at 5, and the count then passes 6 without the strip being told.
  User().BattleCount = 7;  // an event battle counted one without the post
  // Posted three times, so that a claim handler wired again on each post would pay three times for
  // one tap.
  for (int i = 0; i < 3; ++i) NotificationCenter::Instance().Post(NT::LockFeatureBattleCountUI);
  ASSERT_TRUE(StripShown());
  CompleteQuest();
  // Asked for before the tap, while the finished quest is still the current one.
  QuestData second = QuestHelper::GetNextDailyQuest();
  ASSERT_TRUE(Tap(Strip()->buttonQuest.Get()));
  EXPECT_EQ(EarnEvents(), 1);
  EXPECT_EQ(User().CurrentQuest.id, second.id);
  EXPECT_EQ(User().CurrentQuest.progress, 0);
}

}  // namespace
