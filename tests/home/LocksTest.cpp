/*
 * Checks lock overlays and tutorial arrows by changing the player's data and reading back which
 * objects are active. Each component is added under an inactive parent, given its fields, and only
 * then activated, since that is when it first looks at the player. The timeline lock is made to
 * look again by hiding and showing its screen, whereas the arrows also react at once to a coin
 * change or a completed step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Data/Player.h"
#include "core/Data/Records/DeviceJson.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fixtures/TablesAndPlayer.h"
#include "home/Locks/LockFeatureAge.h"
#include "home/Locks/LockFeatureTimeline.h"
#include "home/Locks/SoftTutorial.h"

namespace {

using engine::GameObject;
using UI::Tutorial::SoftTutorial;

class LocksTest : public fixtures::TablesAndPlayerTest {
 protected:
  // A screen object with a lock overlay on it, both inactive until shown.
  template <class Lock>
  Lock* MakeLock(GameObject*& screen) {
    // The screen goes inactive before the lock is added, so the test can still fill in the lock's
    // fields. Activating the screen too early would evaluate a lock without its condition or
    // widgets. The screen comes back through the reference because the test has to switch it on
    // itself.
    screen = GameObject::Create("screen");
    screen->SetActive(false);
    return GameObject::Create("lock", screen->transform())->AddComponent<Lock>();
  }
};

TEST_F(LocksTest, AgeLockCoversTheFirstTimelineUntilTheAgesAddUp) {
  struct Case {
    int timeline, playerAge, enemyAge;
    bool locked;
  };
  // With a condition of 4, ages 2 + 1 = 3 keep the lock and 2 + 2 = 4 lift it. In timeline 2 the
  // lock is gone although 1 + 1 = 2 falls short, so the ages count only in the first timeline.
  for (const Case& c : std::vector<Case>{{1, 2, 1, true}, {1, 2, 2, false}, {2, 1, 1, false}}) {
    User().CurrentTimeLine = c.timeline;
    User().CurPlayerAgeIndex = c.playerAge;
    User().HighestEnemyAgeIndex = c.enemyAge;
    GameObject* screen = nullptr;
    auto* lock = MakeLock<LockFeatureAge>(screen);
    lock->conditionCount = 4;
    lock->toggle = GameObject::Create("tab", screen->transform())->AddComponent<engine::Toggle>();
    screen->SetActive(true);
    // The screen is active here, so activeSelf tells whether the lock switched itself off,
    // independent of its parent.
    EXPECT_EQ(lock->gameObject()->activeSelf(), c.locked) << c.timeline << c.playerAge << c.enemyAge;
    EXPECT_EQ(lock->toggle->interactable, !c.locked);
  }
}

TEST_F(LocksTest, TimelineLockNamesItsTimelineAndToastsOnTap) {
  auto* toasts = GameObject::Create("toasts")->AddComponent<ToastManager>();
  toasts->_textPosition = GameObject::Create("text")->transform();
  User().CurrentTimeLine = 2;
  GameObject* screen = nullptr;
  auto* lock = MakeLock<LockFeatureTimeline>(screen);
  lock->timelineCondition = 3;
  lock->timelineText = GameObject::Create("text", lock->transform())->AddComponent<engine::Text>();
  lock->toastButton = lock->gameObject()->AddComponent<engine::Button>();
  screen->SetActive(true);
  EXPECT_TRUE(lock->gameObject()->activeSelf());
  EXPECT_EQ(lock->timelineText->text, "Timeline 3");
  lock->toastButton->Click();
  // The toast is looked for one engine step after the click, not in the same instant.
  engine.Step();
  ASSERT_EQ(toasts->_textPosition->Children().size(), 1u);
  EXPECT_EQ(toasts->_textPosition->Children()[0]->gameObject()->GetComponent<Toast>()->_displayText->text,
            "Not unlocked yet");
  EXPECT_EQ(SoundManager::Instance()->playingAudioSources().back().soundInfo.id, "Click_Sound");

  screen->SetActive(false);  // hidden: no tap wiring left
  EXPECT_EQ(lock->toastButton->onClick.ListenerCount(), 0);
  // Timeline 3 equals timelineCondition, so reaching the named timeline is enough; it need not be
  // passed. The screen is shown again because the lock is evaluated on showing.
  User().CurrentTimeLine = 3;
  screen->SetActive(true);
  EXPECT_FALSE(lock->gameObject()->activeSelf());
}

// Builds an arrow for one tutorial step. The step and the arrow object are assigned while the
// holder is inactive, because activation decides at once whether the arrow shows.
SoftTutorial* MakeArrow(SoftTutorialType step) {
  auto* holder = GameObject::Create("tutorial");
  holder->SetActive(false);
  auto* tutorial = holder->AddComponent<SoftTutorial>();
  tutorial->softTutorialType = step;
  tutorial->arrow = GameObject::Create("arrow", holder->transform());
  holder->SetActive(true);
  return tutorial;
}

TEST_F(LocksTest, UpgradeArrowFollowsTheCoinsUntilTheStepIsDone) {
  SoftTutorial* arrow = MakeArrow(SoftTutorialType::FirstUpgrade);
  EXPECT_FALSE(arrow->arrow->activeSelf());
  // Counted from the starting balance, 8 coins show the arrow, 7 hide it and 12 show it again, so
  // the limit is met at 8. No engine step lies between, so the arrow must follow the change within
  // the call.
  User().AddResource(ResourceID::Coin, 8, true);
  EXPECT_TRUE(arrow->arrow->activeSelf());
  User().AddResource(ResourceID::Coin, -1, true);
  EXPECT_FALSE(arrow->arrow->activeSelf());
  User().AddResource(ResourceID::Coin, 5, true);
  EXPECT_TRUE(arrow->arrow->activeSelf());
  // The balance still suffices here, so it is the completion alone that hides the arrow.
  User().Tutorial.Complete(SoftTutorialType::FirstUpgrade);
  EXPECT_FALSE(arrow->arrow->activeSelf());
  EXPECT_FALSE(arrow->IsActived());
  // More coins must not bring back the arrow of a finished step.
  User().AddResource(ResourceID::Coin, 5, true);
  EXPECT_FALSE(arrow->arrow->activeSelf());
}

TEST_F(LocksTest, ACompletedStepHidesItsArrowsAtOnceAndAfterAReload) {
  SoftTutorial* first = MakeArrow(SoftTutorialType::FirstBattle);
  // Two arrows for the same step prove that one completion reaches every listener, not just the
  // first.
  SoftTutorial* second = MakeArrow(SoftTutorialType::FirstBattle);
  EXPECT_TRUE(first->arrow->activeSelf() && second->arrow->activeSelf());
  User().Tutorial.Complete(SoftTutorialType::FirstBattle);
  EXPECT_FALSE(first->arrow->activeSelf() || second->arrow->activeSelf());

  Json saved;
  WriteJson(saved, User());
  // The whole player is replaced by the one read back from JSON, so the next arrow can know of the
  // completion only from saved data.
  Player::Instance().userInfo = std::make_unique<UserInfo>(ReadJson<UserInfo>(saved));
  SoftTutorial* later = MakeArrow(SoftTutorialType::FirstBattle);
  // For a step already done the holder itself goes inactive, not just its arrow, and nothing is
  // registered.
  EXPECT_FALSE(later->gameObject()->activeSelf());
  EXPECT_FALSE(later->IsRegister());
}

TEST_F(LocksTest, ArrowConditionsPerStep) {
  User().BattleCount = 2;
  User().Tracking.QuestCount = 0;
  User().CurrentQuest = QuestData(1, QuestType::SpawnUnit1, 5, 5);
  struct Case {
    SoftTutorialType step;
    bool shown;
  };
  for (const Case& c : std::vector<Case>{{SoftTutorialType::FirstUnit, false},  // only in battle
                                         {SoftTutorialType::FirstEvolution, false},
                                         {SoftTutorialType::FirstGacha, false},
                                         {SoftTutorialType::FirstUpgradeTab, true},
                                         {SoftTutorialType::DailyQuest, true},
                                         {SoftTutorialType::FreeFood, true},
                                         {SoftTutorialType::LuckyWheel, false}})
    EXPECT_EQ(MakeArrow(c.step)->arrow->activeSelf(), c.shown) << engine::EnumToString(c.step);
  // Evolution and gacha were hidden at 2 battles and free food was shown; all three flip after
  // this battle and the 100 gems. The arrows are made anew, so each is judged on the changed
  // player.
  User().BattleCount = 3;
  User().AddResource(ResourceID::Gem, 100, true);
  EXPECT_TRUE(MakeArrow(SoftTutorialType::FirstEvolution)->arrow->activeSelf());
  EXPECT_TRUE(MakeArrow(SoftTutorialType::FirstGacha)->arrow->activeSelf());
  EXPECT_FALSE(MakeArrow(SoftTutorialType::FreeFood)->arrow->activeSelf());
}

}  // namespace
