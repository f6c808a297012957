/*
 * Follows the event's countdown and its ways in and out from the home screen: the button, the hub
 * popup and the stack of screens. The start stamp in the event record decides how much time is
 * left, so the tests set it relative to now and then let time pass or move the device clock.
 * Button and hub run separate countdowns over the same event. When the time is up, the event's
 * progress, pack and bonus are reset together.
 */
#include <gtest/gtest.h>

#include "MonsterEventScreens.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Quest/QuestHelper.h"
#include "widgets/Rows/EventQuestItemView.h"

namespace modes_test {
namespace {

constexpr int BigEventPack = 202;

class MonsterEventHubTest : public MonsterEventTest {
 protected:
  // The hub must be open, because Hub() returns null otherwise. The rows are later matched with
  // the quests index by index.
  std::vector<EventQuestItemView*> Rows() const {
    return Hub()->scrollRect->content->gameObject()->GetComponentsInChildren<EventQuestItemView>(false);
  }
};

TEST_F(MonsterEventHubTest, TheButtonShowsOneSecondLessThanLeftFromTheEventsFirstSecondAndOnlyFromTimelineThree) {
  StartInEvent(1);
  ASSERT_TRUE(Shown(Button()));
  EXPECT_TRUE(Button()->IsCounting());
  // One second has elapsed, leaving OpenSeconds - 1, and the label shows one less than that, hence
  // the 2.
  EXPECT_EQ(Button()->monsterTimeText->text, TimeConstant::FormatTime(UserInfoEvent::OpenSeconds - 2));
}

TEST_F(MonsterEventHubTest, ATimelineTwoPlayerSeesNoButton) {
  // Uses StartGame directly because StartInEvent would set the timeline to 3. The stamp says the
  // event is running, so the timeline alone can be what hides the button.
  StartGame([&](UserInfo& user) {
    user.CurrentTimeLine = 2;
    Player::CurrentUserEvent().startEventStamp = Now() - 1;
  });
  EXPECT_FALSE(Shown(Button()));
}

TEST_F(MonsterEventHubTest, AtZeroTheButtonHidesAndTheEventStartsOverAtOnceWithOneLoopAcrossVisits) {
  // Five seconds are left, shown as four. The record, the pack and the bonus all get values that
  // differ from a fresh start, so that the reset has something to undo.
  StartInEvent(UserInfoEvent::OpenSeconds - 5, [](UserInfo& user, UserInfoEvent& event) {
    event.CurPlayerAgeIndex = 2;
    event.UpdateCurPlayerUnits();
    event.HighestEnemyAgeIndex = 3;
    event.CurFoodLevel = 9;
    user.StorePackSaveData.Set(BigEventPack, StorePackData(0, true));
    user.UpdateStatBonus(StatType::BonusMonsterFoodGained, 0.15f);
  });
  EXPECT_EQ(Button()->monsterTimeText->text, "00m 04s");

  EnterEvent();  // the home screen is left and shown again: the running loop only re-reads the 5 s left
  ExitEvent();
  ASSERT_EQ(root->CurrentScreenName(), SceneName::HomeScene);
  Pass(Seconds(1));
  EXPECT_EQ(Button()->monsterTimeText->text, "00m 04s");  // a second loop would have counted twice
  // The quests must exist now for the empty list after the end to mean anything.
  EXPECT_FALSE(Event().CurrentQuests.empty());

  // Together with the second above this runs past the five seconds left, so the end is reached
  // while the home screen is showing.
  Pass(Seconds(5));
  EXPECT_FALSE(Shown(Button()));
  EXPECT_FALSE(Button()->IsCounting());
  EXPECT_EQ(Button()->monsterTimeText->text, "");
  // The purchase belongs to one run of the event: its pack is marked unpurchased again and its
  // 0.15 food bonus goes back to 0.
  EXPECT_FALSE(User().StorePackSaveData.Find(BigEventPack)->isPurchased);
  EXPECT_FLOAT_EQ(*User().IAPBonus.Find(StatType::BonusMonsterFoodGained), 0);
  EXPECT_EQ(Event().CurPlayerAgeIndex, 1);
  EXPECT_EQ(Event().HighestEnemyAgeIndex, 1);
  EXPECT_EQ(Event().curEnemyAgeIndex, 1);
  EXPECT_EQ(Event().CurFoodLevel, 1);
  EXPECT_TRUE(Event().CurrentQuests.empty());
}

TEST_F(MonsterEventHubTest, TheHubListsTheQuestsAndLeadsInAndOutOfTheEvent) {
  StartInEvent(1, [](UserInfo&, UserInfoEvent& event) {
    event.CurPlayerAgeIndex = 2;
    event.UpdateCurPlayerUnits();
  });
  ASSERT_TRUE(Tap(Button()->monsterButton.Get()));
  EventQuestPopup* hub = Hub();
  ASSERT_NE(hub, nullptr);
  // A reference to the live list, so its size can still be compared after a quest has been
  // finished below.
  const std::vector<QuestData>& quests = Event().CurrentQuests;
  ASSERT_FALSE(quests.empty());
  std::vector<EventQuestItemView*> rows = Rows();
  // Equal sizes are required before the loop, which uses one index for both lists.
  ASSERT_EQ(rows.size(), quests.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->Quest().id, quests[i].id) << i;
  EXPECT_EQ(hub->eventProgress->text, "0/" + std::to_string(quests.size()));
  EXPECT_EQ(hub->eventDuration->text, "Event ends in " + TimeConstant::FormatTime(UserInfoEvent::OpenSeconds - 2));
  EXPECT_TRUE(Shown(hub->enterButton));
  EXPECT_FALSE(Shown(hub->exitButton));
  // The icon shows the event age by its age id, once it is loaded.
  ASSERT_TRUE(engine.StepUntil([&] { return Shown(hub->popUpIcon); }, 10));
  EXPECT_EQ(hub->popUpIcon->sprite.name, std::to_string(DesignTableOf<MonsterTimelineConfig>().items[1].ageId));

  // Forgets earlier log entries, so the warning count covers just the entry into the event.
  log.Clear();
  ASSERT_TRUE(Tap(hub->enterButton.Get()));
  engine.Step();
  EXPECT_EQ(root->ScreenStack(), (std::vector<std::string>{"HomeScene", "MonsterHomeScene"}));
  EXPECT_TRUE(Event().isInMonsterEvent);
  EXPECT_TRUE(OpenPopupNames().empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0) << "the first entry is the normal path";

  // Finishes one quest directly in the record. The hub opened later must then count 1 where it
  // showed 0 before.
  Event().CurrentQuests[0].SetFinish();
  ExitEvent();  // the hub opened inside the event offers only the way out
  EXPECT_EQ(root->ScreenStack(), (std::vector<std::string>{"HomeScene"}));
  EXPECT_FALSE(Event().isInMonsterEvent);

  EnterEvent();  // a second entry pushes the event home once more, over the home screen alone
  EXPECT_EQ(root->ScreenStack(), (std::vector<std::string>{"HomeScene", "MonsterHomeScene"}));
  // Taps the back button by hand, as ExitEvent would go on to tap the exit button before the hub
  // could be looked at.
  ASSERT_TRUE(Tap(EventHome()->root()->transform()->Find("BackButton")->gameObject()->GetComponent<engine::Button>()));
  EXPECT_FALSE(Shown(Hub()->enterButton));
  EXPECT_TRUE(Shown(Hub()->exitButton));
  EXPECT_EQ(Hub()->eventProgress->text, "1/" + std::to_string(quests.size()));
}

TEST_F(MonsterEventHubTest, TheHubRereadsTheTimeOnResumeAndShowsTheEnd) {
  StartInEvent(1);
  ASSERT_TRUE(Tap(Button()->monsterButton.Get()));
  EventQuestPopup* hub = Hub();
  EXPECT_EQ(hub->eventDuration->text, "Event ends in " + TimeConstant::FormatTime(UserInfoEvent::OpenSeconds - 2));
  // A day away from the game: the clock jumps, the game resumes, the running loops take the new time.
  engine::DeviceClock::Current().Advance(std::chrono::hours(24));
  // The resume signal must come after the clock jump, as it makes the countdowns read the time
  // again.
  engine::Application::Current().RaisePause(false);
  Pass(Seconds(1));
  // 86400 is the day skipped above, in seconds. Both labels must lose the same amount.
  const std::string left = TimeConstant::FormatTime(UserInfoEvent::OpenSeconds - 2 - 86400);
  EXPECT_EQ(hub->eventDuration->text, "Event ends in " + left);
  EXPECT_EQ(Button()->monsterTimeText->text, left);

  // With the day before, the jumps add up to OpenSeconds - 3. The event had already run one second
  // at the start, so at most two are left and the three seconds passed next bring it to its end.
  engine::DeviceClock::Current().Advance(std::chrono::seconds(UserInfoEvent::OpenSeconds - 86400 - 3));
  engine::Application::Current().RaisePause(false);
  Pass(Seconds(3));
  EXPECT_EQ(hub->eventDuration->text, "Event ends in 00H 00M");
  EXPECT_FALSE(hub->IsCounting());
}

}  // namespace
}  // namespace modes_test
