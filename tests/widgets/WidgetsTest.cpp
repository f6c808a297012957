/*
 * Runs the real widgets on an engine that each test owns and steps by frames, then checks what a
 * player would see: texts, alpha, scale, texture offsets and clicks. Frame counts rest on sixty
 * steps to a second, so 30 frames are 0.5 s. The fixture gives the shared Player new user records
 * before a widget is built, since balances and battle counts come from there. Where a widget
 * depends on such a record, the test sets it first, builds the widget and then steps the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Data/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "widgets/UI/Widgets/BackgroundScroller.h"
#include "widgets/UI/Widgets/HoldClickableButton.h"
#include "widgets/UI/Widgets/RewardButtonAnimation.h"
#include "widgets/UI/Widgets/TooltipTutorial.h"
#include "widgets/UI/Widgets/UIResource.h"

namespace {

using engine::GameObject;

class WidgetsTest : public ::testing::Test {
 protected:
  // Player outlives the fixture, so new records keep the balances and battle counts of one test
  // from reaching the next.
  WidgetsTest() {
    Player::Instance().userInfo = std::make_unique<UserInfo>();
    Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();
  }
  UserInfo& User() { return Player::CurrentUser(); }

  // A coin counter with a value text, an icon and a canvas group, counting up over one second.
  UIResource* MakeCounter(int battleCountLock = 0) {
    GameObject* go = GameObject::Create("CoinCounter");
    // Inactive while it is put together, so the fields below are set before the counter is
    // enabled: the lock is read at that moment.
    go->SetActive(false);
    auto* counter = go->AddComponent<UIResource>();
    counter->isAnim = true;
    counter->timeAnim = 1;
    counter->battleCountLock = battleCountLock;
    counter->numLb = GameObject::Create("Value", go->transform())->AddComponent<engine::Text>();
    counter->icon = GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
    counter->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    go->SetActive(true);
    return counter;
  }

  engine::Engine engine;
};

TEST_F(WidgetsTest, ACounterCountsUpSmallBalancesFromTheAnnouncedValueOnly) {
  User().SetResource(ResourceID::Coin, 100);
  UIResource* counter = MakeCounter();
  EXPECT_EQ(counter->icon->sprite.name, "2100001");
  engine.StepSeconds(1.1f);  // the count-up from 0 that creation starts
  EXPECT_EQ(counter->numLb->text, "100");
  // -1 means that no previous value is announced, which is why the next change skips the count-up.
  EXPECT_EQ(counter->PreValue(), -1);

  User().SetResource(ResourceID::Coin, 120);  // no previous value announced: shown at once
  EXPECT_EQ(counter->numLb->text, "120");

  // The third argument announces the balance before the change, 120, so the text counts from there
  // towards 150.
  User().AddResource(ResourceID::Coin, 30, true);
  EXPECT_TRUE(counter->PlayingAnim());
  EXPECT_EQ(counter->numLb->text, "120");
  std::vector<long> shown;
  // These 30 frames are half of the one-second count-up. The checks use bounds and order, so they
  // hold for any steadily rising curve.
  for (int frame = 0; frame < 30; ++frame) {
    engine.Step();
    shown.push_back(std::stol(counter->numLb->text));
  }
  EXPECT_GT(shown.back(), 120);
  EXPECT_LT(shown.back(), 150);
  // Equal neighbours pass, since several frames can show the same whole number; a step back fails.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

  User().AddResource(ResourceID::Coin, 10, true);  // a change during the count-up shows at once
  EXPECT_EQ(counter->numLb->text, "160");
  // With the 30 frames above this makes 1.1 s, past the end of the count-up. An ending that wrote
  // its own target would leave 150 here.
  engine.StepSeconds(0.6f);
  EXPECT_FALSE(counter->PlayingAnim());
  EXPECT_EQ(counter->numLb->text, "160");  // the live balance when the count-up ends
}

TEST_F(WidgetsTest, ACounterShowsLargeBalancesShortAtOnceAndIgnoresOtherResources) {
  User().SetResource(ResourceID::Coin, 9000);
  UIResource* counter = MakeCounter();
  // 9000 + 3000 is shown in short form before a step runs, although a previous value is announced.
  User().AddResource(ResourceID::Coin, 3000, true);
  EXPECT_EQ(counter->numLb->text, "12K");
  User().AddResource(ResourceID::Gem, 5, true);
  EXPECT_EQ(counter->numLb->text, "12K");
  // Longer than the count-up time, so a late write by a count-up would be caught.
  engine.StepSeconds(1.1f);
  EXPECT_EQ(counter->numLb->text, "12K");
}

TEST_F(WidgetsTest, ABattleCountLockIsReadWhenTheCounterIsShown) {
  User().BattleCount = 2;
  UIResource* counter = MakeCounter(3);
  EXPECT_EQ(counter->canvasGroup->alpha, 0);
  // 3 meets the lock of 3, yet the alpha stays at 0 until the object is hidden and shown again.
  User().BattleCount = 3;
  EXPECT_EQ(counter->canvasGroup->alpha, 0);
  counter->gameObject()->SetActive(false);
  counter->gameObject()->SetActive(true);
  EXPECT_EQ(counter->canvasGroup->alpha, 1);
}

class HoldTest : public WidgetsTest {
 protected:
  HoldTest() {
    go = GameObject::Create("UpgradeButton");
    go->AddComponent<engine::Button>();
    hold = go->AddComponent<HoldClickableButton>();
    hold->OnClicked.AddListener([this] { ++clicks; });
    // Frame numbers instead of a plain count let a test measure the delay to the first repeat and
    // the gaps between repeats.
    hold->OnHoldClicked.AddListener([this] { repeats.push_back(engine::Time::frameCount()); });
    engine.Step();
  }
  GameObject* go = nullptr;
  HoldClickableButton* hold = nullptr;
  int clicks = 0;
  std::vector<int> repeats;
};

TEST_F(HoldTest, AShortPressIsAClickAndALongOneRepeatsWithoutAClick) {
  auto& events = engine::EventSystem::current();
  // Asserted because the checks below prove nothing unless the button took the press.
  ASSERT_TRUE(events.PointerDown(go));
  engine.StepFrames(29);  // 0.48 s
  events.PointerUp(go);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(repeats.empty());

  events.PointerDown(go);
  const int pressed = engine::Time::frameCount();
  engine.StepFrames(60);
  events.PointerUp(go);
  // Still the 1 from the short press: a release after repeats adds no click.
  EXPECT_EQ(clicks, 1);
  ASSERT_FALSE(repeats.empty());
  EXPECT_EQ(repeats.front() - pressed, 30);  // the first frame at 0.5 s
  for (std::size_t i = 1; i < repeats.size(); ++i) EXPECT_GE(repeats[i] - repeats[i - 1], 3);  // 0.05 s apart
  const std::size_t count = repeats.size();
  // At three frames apart, ten frames have room for three more repeats, so an unchanged count
  // shows that the release ended them.
  engine.StepFrames(10);
  EXPECT_EQ(repeats.size(), count);
}

TEST_F(HoldTest, HidingTheButtonEndsTheHoldWithoutAClickOrRepeats) {
  auto& events = engine::EventSystem::current();
  events.PointerDown(go);
  engine.StepFrames(10);
  go->SetActive(false);  // the release never reaches a hidden button
  // 10 + 60 frames is well past the 30 that start the repeats, so a hold that ran on while hidden
  // would be noticed. The 60 frames after the button returns catch one that resumes.
  engine.StepFrames(60);
  go->SetActive(true);
  engine.StepFrames(60);
  // The press ended with the hiding, so this late release must not count as a click.
  events.PointerUp(go);
  EXPECT_FALSE(hold->IsHolding());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(repeats.empty());
}

TEST_F(WidgetsTest, TheTooltipShowsOnlyAfterTheFirstBattleForFiveRealSeconds) {
  auto makeTip = [] {
    GameObject* go = GameObject::Create("Tip");
    go->SetActive(false);
    auto* tip = go->AddComponent<TooltipTutorial>();
    tip->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    // Activation comes last because the tip decides here whether to stay, and its canvas group
    // must be set by then.
    go->SetActive(true);
    return tip;
  };
  // These are the counts on either side of 1. The tip is already inactive when makeTip returns,
  // with no step needed.
  for (int battles : {0, 2}) {
    User().BattleCount = battles;
    EXPECT_FALSE(makeTip()->gameObject()->activeSelf()) << battles;
  }
  User().BattleCount = 1;
  TooltipTutorial* tip = makeTip();
  EXPECT_EQ(tip->canvasGroup->alpha, 0);
  engine::Time::SetTimeScale(0.5f);  // the stay is real time
  engine.StepSeconds(1);
  EXPECT_EQ(tip->canvasGroup->alpha, 1);
  engine.StepSeconds(4.5f);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  engine::Time::SetTimeScale(1);
  // 5.5 s were stepped at half speed. On scaled time that is 2.75 s, and 3.85 s after this step,
  // so a scaled five-second stay would leave the tip active.
  engine.StepSeconds(1.1f);
  EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, AHiddenScrollerShowsNoOffsetAndResumesFromTheSum) {
  GameObject* go = GameObject::Create("Background");
  auto* image = go->AddComponent<engine::RawImage>();
  auto* scroller = go->AddComponent<BackgroundScroller>();
  engine.StepFrames(60);  // a second of scrolling at -1
  const float scrolled = scroller->Offset();
  // The offset is a sum of sixty small float steps, hence the tolerance.
  EXPECT_NEAR(scrolled, -0.1f, 1e-4f);
  EXPECT_EQ(image->GetTextureOffset("_MainTex"), engine::Vector2(scrolled, 0));
  go->SetActive(false);
  EXPECT_EQ(image->GetTextureOffset("_MainTex"), engine::Vector2(0, 0));
  go->SetActive(true);
  // One frame moves the offset by about -0.0017. A sum kept through the hiding ends just below the
  // old value, while a restart from zero would fail the second check.
  engine.Step();
  EXPECT_GT(image->GetTextureOffset("_MainTex").x, scrolled - 0.01f);
  EXPECT_LT(image->GetTextureOffset("_MainTex").x, scrolled);

  // Without a RawImage beside it the scroller turns itself off.
  auto* bare = GameObject::Create("NoImage")->AddComponent<BackgroundScroller>();
  engine.Step();
  EXPECT_FALSE(bare->enabled());
}

TEST_F(WidgetsTest, ThePulseStartsThreeHundredRealMillisecondsAfterTheShowAndStopsOnANonInteractableButton) {
  GameObject* go = GameObject::Create("AdButton");
  go->SetActive(false);
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<RewardButtonAnimation>();
  go->SetActive(true);
  engine.StepFrames(18);  // 300 ms: the first pulse's tween starts on the next frame
  EXPECT_EQ(go->transform()->localScale, engine::Vector3::one());
  engine.StepFrames(3);
  EXPECT_LT(go->transform()->localScale.x, 1);

  button->interactable = false;
  // Time enough for the pulse in progress to run out and come back to full size.
  engine.StepSeconds(5);
  EXPECT_EQ(go->transform()->localScale, engine::Vector3::one());
  button->interactable = true;
  engine.StepSeconds(5);
  EXPECT_EQ(go->transform()->localScale, engine::Vector3::one());  // ended until shown again
  // Showing the button again starts the wait anew, so 18 + 3 frames reach the shrinking part of
  // the pulse.
  go->SetActive(false);
  go->SetActive(true);
  engine.StepFrames(21);
  EXPECT_LT(go->transform()->localScale.x, 1);
}

}  // namespace
