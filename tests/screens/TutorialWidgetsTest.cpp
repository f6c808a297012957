/*
 * Checks the tutorial arrows, the first battle's tip and the pulsing reward buttons on the real
 * home and battle screens. Tests set the player's progress at the start, tap through the real
 * controls, and then look at whether an arrow is visible and its step is complete. Waiting is done
 * by passing frames until a condition holds or a time limit runs out. Arrows are looked up by
 * control and step, so a misplaced one fails the lookup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/GameServices/GameServices.h"
#include "core/Utilities/Constants/SceneName.h"
#include "fixtures/ScreenFixture.h"
#include "home/Locks/SoftTutorial.h"
#include "home/Rune/RuneTab.h"
#include "modes/HeroUI/HeroUI.h"
#include "modes/Scenes/BattleScene/BattleScene.h"
#include "screens/HomeScene/HomeScene.h"
#include "screens/HomeScene/Tabs/BattleTab.h"
#include "screens/HomeScene/Tabs/GachaTab.h"
#include "screens/HomeScene/Tabs/QuestView.h"
#include "widgets/UI/Widgets/RewardButtonAnimation.h"
#include "widgets/UI/Widgets/TooltipTutorial.h"

namespace {

using UI::Tutorial::SoftTutorial;

// Turns a limit in seconds into a number of frames, so five seconds allow 300 frames.
constexpr int FramesPerSecond = 60;

// The tutorial's arrows and tip and the attention pulses where the shipped screens place them, from the home screen.
class TutorialWidgetsTest : public fixtures::ScreenTest {
 protected:
  // The battle screen is left out of the stubs, because these tests need its real unit and food
  // buttons.
  TutorialWidgetsTest() {
    StubPopups({SceneName::SettingPopup, SceneName::RateUsPopup, SceneName::InternetRequiredPopup,
                SceneName::SkipTimelinePopup, SceneName::RemoveAdsPack, SceneName::RuneRewardPopup});
  }
  BattleTab* Page() const { return Home()->root()->GetComponentInChildren<BattleTab>(true); }
  BattleScene* Battle() const { return root->Find<BattleScene>(std::string(SceneName::BattleScene)); }
  // The arrow of the step on the control, checked to let the control's taps through.
  static SoftTutorial* ArrowOn(const engine::Component* control, SoftTutorialType step) {
    for (auto* tutorial : control->gameObject()->GetComponentsInChildren<SoftTutorial>(true))
      if (tutorial->softTutorialType == step) {
        EXPECT_FALSE(tutorial->arrow->GetComponent<engine::Image>()->raycastTarget) << engine::EnumToString(step);
        return tutorial;
      }
    ADD_FAILURE() << "no arrow of " << engine::EnumToString(step);
    return nullptr;
  }
  // Asks for the whole chain of parents to be active, so an arrow on a hidden page does not count
  // as shown. A null object counts as not shown.
  static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  // Checks before each frame and once more after the last, so a condition met on the final frame
  // still counts. With zero seconds it checks once and passes no time.
  bool FramesUntil(const std::function<bool()>& done, int seconds) {
    for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
      if (done()) return true;
      Pass(Seconds(engine::Engine::kDefaultDelta));
    }
    return done();
  }
  // The battle page's start button; the fight is on once both bases stand.
  BattleScene* StartBattle() {
    EXPECT_TRUE(Tap(Page()->battleButton.Get()));
    GameServices& fight = GameServices::Instance();
    EXPECT_TRUE(FramesUntil([&] { return fight.playerTower && fight.enemyTower; }, 1));
    return Battle();
  }
};

TEST_F(TutorialWidgetsTest, TheFirstBattleTipsOverTheUnitButtonsAndAnArrowLeadsToTheFirstUnit) {
  StartGame();
  BattleScene* battle = StartBattle();
  ASSERT_NE(battle, nullptr);
  auto* tip = battle->root()->GetComponentInChildren<TooltipTutorial>(true);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(Shown(tip->gameObject()));
  EXPECT_EQ(tip->gameObject()->GetComponentInChildren<engine::Text>()->text,
            "Tap a unit to send it into battle: each one costs food.");
  // Neither the tip's image nor its text may take taps, as the tip lies over the unit buttons.
  EXPECT_FALSE(tip->gameObject()->GetComponent<engine::Image>()->raycastTarget);
  EXPECT_FALSE(tip->gameObject()->GetComponentInChildren<engine::Text>()->raycastTarget);

  HeroUI* first = battle->heroUIList.front();
  SoftTutorial* arrow = ArrowOn(first, SoftTutorialType::FirstUnit);
  ASSERT_NE(arrow, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return Shown(arrow->arrow.Get()); }, 5)) << "once there is food for units";
  EXPECT_GE(User().GetResource(ResourceID::Food), 3);
  // The player taps the button the arrow points at until the food pays for the unit.
  ASSERT_TRUE(FramesUntil(
      [&] {
        Tap(first->spawnHeroButton);
        return User().Tutorial.IsComplete(SoftTutorialType::FirstUnit);
      },
      10));
  EXPECT_FALSE(Shown(arrow->arrow.Get()));
  // The free-food arrow belongs to a later battle and must be off here, even though its step is
  // not done.
  EXPECT_FALSE(Shown(ArrowOn(battle->freeFoodButton, SoftTutorialType::FreeFood)->arrow.Get()));

  // Leaves time for the fade after the five seconds, counted from a point where the tip has
  // already been up for a while.
  Pass(Seconds(6.5));
  EXPECT_FALSE(Shown(tip->gameObject())) << "five seconds, then its fade out";
}

TEST_F(TutorialWidgetsTest, TheSecondBattlesFreeFoodCarriesAnArrowUntilItIsTaken) {
  // One battle played and both first-battle steps done make the coming battle the second one,
  // without playing the first.
  StartGame([](UserInfo& user) {
    user.BattleCount = 1;
    user.Tutorial.Complete(SoftTutorialType::FirstBattle);
    user.Tutorial.Complete(SoftTutorialType::FirstUnit);
  });
  BattleScene* battle = StartBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_FALSE(Shown(battle->root()->GetComponentInChildren<TooltipTutorial>(true)->gameObject()))
      << "the tip is the first battle's";
  SoftTutorial* arrow = ArrowOn(battle->freeFoodButton, SoftTutorialType::FreeFood);
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(Shown(arrow->arrow.Get()));
  // Read right before the tap, because food also grows as the fight goes on; the tap itself must
  // add exactly 2.
  const std::int64_t food = User().GetResource(ResourceID::Food);
  ASSERT_TRUE(Tap(battle->freeFoodButton));
  EXPECT_EQ(User().GetResource(ResourceID::Food), food + 2);
  EXPECT_TRUE(User().Tutorial.IsComplete(SoftTutorialType::FreeFood));
  EXPECT_FALSE(Shown(arrow->arrow.Get()));
}

TEST_F(TutorialWidgetsTest, HomeArrowsLeadToTheGachaTabAndTheFirstQuestClaimUntilEachIsDone) {
  // The player has gems, an open quest strip and a current quest at 5 of 5, so the claim is ready
  // and both arrows are due at once.
  StartGame([](UserInfo& user) {
    user.SetResource(ResourceID::Gem, 100);
    user.BattleCount = 6;  // the quest strip is open
    user.Tracking.QuestCount = 0;
    user.CurrentQuest = QuestData(1, QuestType::SpawnUnit1, 5, 5);
  });
  QuestView* strip = Page()->questView.Get();
  SoftTutorial* quest = ArrowOn(strip->buttonQuest.Get(), SoftTutorialType::DailyQuest);
  UITabBtn* gachaTab = Home()->tabController->Toggles()[HomeScene::GachaTabIndex].Get();
  SoftTutorial* gacha = ArrowOn(gachaTab, SoftTutorialType::FirstGacha);
  // Both lookups can return null, and the checks below use both arrows.
  ASSERT_TRUE(quest && gacha);
  EXPECT_TRUE(Shown(quest->arrow.Get()));
  EXPECT_TRUE(Shown(gacha->arrow.Get()));

  ASSERT_TRUE(Tap(strip->buttonQuest.Get()));
  EXPECT_TRUE(User().Tutorial.IsComplete(SoftTutorialType::DailyQuest));
  EXPECT_FALSE(Shown(quest->arrow.Get()));
  // Finishing the quest step must not touch the arrow of the other step.
  EXPECT_TRUE(Shown(gacha->arrow.Get()));

  // The draw lies two tabs deep: the gacha page, then its rune tab, then the small draw button.
  // Opening the tabs is not what the test counts as done; it checks the step after the draw.
  Tap(gachaTab->toggle.Get());
  Tap(Home()->gachaTabUI->tabController->Toggles()[GachaTab::RuneTabIndex]->toggle.Get());
  ASSERT_TRUE(Tap(Home()->gachaTabUI->runeTab->smallGachaButton.Get()));
  EXPECT_TRUE(User().Tutorial.IsComplete(SoftTutorialType::FirstGacha));
  EXPECT_FALSE(Shown(gacha->arrow.Get()));
}

TEST_F(TutorialWidgetsTest, TheDoubleRewardButtonsPulse) {
  StartGame();
  // A popup, the data it is opened with, and the button expected to pulse. The wheel's popup is
  // given a reward, the gold popup empty data.
  struct Case {
    std::string_view popup;
    engine::SceneData data;
    const char* button;
  };
  const Case cases[] = {
      {SceneName::DoubleGoldPopup, {}, "DoubleCollectButton"},
      {SceneName::LuckyWheelCollectPopup, ResourceData{ResourceID::Gem, 10}, "RewardCollectX2"},
  };
  for (const Case& c : cases) {
    engine::Controller* popup = root->ShowPopup(std::string(c.popup), c.data);
    ASSERT_NE(popup, nullptr) << c.popup;
    // Searches from the popup's root, and the name check below then proves that the pulse sits on
    // the doubling button and not on another one.
    auto* pulse = popup->gameObject()->GetComponentInChildren<RewardButtonAnimation>(true);
    ASSERT_NE(pulse, nullptr) << c.popup;
    EXPECT_EQ(pulse->gameObject()->name, c.button);
    // After 30 frames the button should be in the smaller part of its pulse, so a scale still at 1
    // means that the animation is not running.
    engine.StepFrames(30);
    EXPECT_LT(pulse->transform()->localScale.x, 1) << c.popup;
  }
}

}  // namespace
