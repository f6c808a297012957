/*
 * Checks the battle page's offer buttons on the home screen: their countdown label, when they
 * hide, how they come back from a pause and which popup a tap opens. Each test writes offer
 * records into the user's save, stamped in the past so that a chosen number of seconds is left,
 * then lets simulated time pass and reads the button again. A record is set either in StartGame's
 * callback or later, and a later one must be followed by a posted event, which makes the page look
 * at the save.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/device/Application.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Scenes/HomeScene/Tabs/BattleTab.h"
#include "popups/FlashSale/FlashSaleButton.h"
#include "popups/FlashSale/FlashSalePremiumButton.h"
#include "popups/FlashSale/FlashSaleRuneButton.h"
#include "popups/FlashSale/RuneFlashSaleRunePopup.h"
#include "popups/Store/StoreHelper.h"

namespace {

constexpr int Day = 86400;
constexpr int GoldA = 30301, GoldB = 30302;  // gold runes whose offers last a day

// The battle page's offer buttons on the real home screen.
class OfferButtonsTest : public fixtures::ScreenTest {
 protected:
  static std::int64_t Now() { return TimeConstant::TotalSecond(TimeManager::Now()); }
  // An offer record that has `left` seconds to run for a pack lasting `duration`.
  static FlashSaleData Running(std::int64_t left, int duration, FlashSalePackType type = FlashSalePackType::Unique) {
    // The start is put in the past. With a one-day duration and left = 2 the stamp is Now() -
    // 86398, so the offer ends two seconds from now.
    return FlashSaleData(Now() - duration + left, true, type, false);
  }
  BattleTab* Page() const { return Home()->root()->GetComponentInChildren<BattleTab>(true); }
  template <class T>
  T* Button(const engine::Handle<engine::GameObject>& object) const {
    return object->GetComponent<T>();
  }
  static std::string Label(const engine::Component* button) {
    // Tests also read the label after the button was hidden, so the search includes inactive
    // children.
    return button->gameObject()->GetComponentInChildren<engine::Text>(true)->text;
  }
  static bool Shown(const engine::Component* button) { return button->gameObject()->activeInHierarchy(); }
  // Starts an offer on the home screen: the battle page shows its button, which starts counting now.
  void Start(int key, const FlashSaleData& record) {
    // The record is stored before the post, so it is in the save when the page reacts. One post
    // covers several records: the gold test sets two and posts once.
    User().FlashSaleSaveData().Set(key, record);
    NotificationCenter::Instance().Post(NT::UpdateFlashSaleEvent);
  }
};

struct LabelCase {
  std::int64_t left;
  const char* label;
};

class OfferButtonLabelTest : public OfferButtonsTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(OfferButtonLabelTest, TheLabelIsOneSecondBehindTheTimeLeft) {
  StartGame([](UserInfo& user) {
    // The lambda captures nothing and needs no fixture object, because GetParam() and Running()
    // are static.
    user.FlashSaleSaveData().Set(StoreHelper::GetFlashSaleOnePack().id,
                                 Running(GetParam().left, StoreHelper::GetFlashSaleOnePack().packDuration));
  });
  auto* button = Button<FlashSaleOneButton>(Page()->flashSaleOneButton);
  EXPECT_TRUE(Shown(button));
  EXPECT_EQ(Label(button), GetParam().label);
}

// 3600 seconds read as 3599, hence 59m 59s. 3601 read as exactly an hour, which still prints as
// minutes. A full day reads as 86399 and by then shows hours and minutes without seconds.
INSTANTIATE_TEST_SUITE_P(TimesLeft, OfferButtonLabelTest,
                         ::testing::Values(LabelCase{3600, "59m 59s"}, LabelCase{3601, "60m 00s"},
                                           LabelCase{Day, "23h 59m"}),
                         [](const auto& info) { return std::to_string(info.param.left); });

TEST_F(OfferButtonsTest, AnOfferEndingHidesItsButtonWithAnEmptyLabel) {
  StartGame();
  Start(StoreHelper::GetFlashSaleTwoPack().id, Running(2, StoreHelper::GetFlashSaleTwoPack().packDuration));
  auto* button = Button<FlashSaleTwoButton>(Page()->flashSaleTwoButton);
  EXPECT_EQ(Label(button), "00m 01s");
  // The extra 100 ms keep the checks clear of the second boundaries: this one falls at 1.1 s, with
  // the button still up at zero, and the next at 2.1 s, after the end.
  Pass(std::chrono::milliseconds(1100));
  EXPECT_EQ(Label(button), "00m 00s");
  Pass(std::chrono::seconds(1));
  EXPECT_FALSE(Shown(button));
  EXPECT_EQ(Label(button), "");
  EXPECT_FALSE(button->IsCounting());
}

TEST_F(OfferButtonsTest, TwoGoldOffersAreCountedInTurnThenTheButtonHides) {
  StartGame();
  User().FlashSaleSaveData().Set(GoldA, Running(2, Day, FlashSalePackType::Gold));
  Start(GoldB, Running(5, Day, FlashSalePackType::Gold));
  // Created after Start(), so it counts only what is posted from here on: one post for each gold
  // offer that ends.
  fixtures::PostCounter ends{std::string(NT::UpdateFlashSaleButton)};
  auto* button = Button<FlashSaleRuneGoldButton>(Page()->flashSaleRuneGoldButton);
  ASSERT_TRUE(Shown(button));
  EXPECT_EQ(button->RuneId(), GoldA);
  EXPECT_EQ(Label(button), "00m 01s");
  // GoldA's two seconds are over. GoldB has about three of its five left, which the label shows as
  // two.
  Pass(std::chrono::milliseconds(2100));
  EXPECT_EQ(button->RuneId(), GoldB);
  EXPECT_EQ(Label(button), "00m 02s");
  EXPECT_EQ(ends.count, 1);

  Tap(button->packButton.Get());  // opens the gold popup on the rune counted
  auto* popup = root->Find<RuneFlashSaleGoldPopup>(std::string(SceneName::RuneFlashSaleGoldPopup));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->RuneId(), GoldB);
  root->HandleBackKey();
  Pass(Seconds(engine::Engine::kDefaultDelta));

  // Together with the 2.1 seconds before, this passes GoldB's five. No gold offer is left to turn
  // to, so the button hides.
  Pass(std::chrono::seconds(3));
  EXPECT_FALSE(Shown(button));
  EXPECT_EQ(ends.count, 2);
}

TEST_F(OfferButtonsTest, ATenMinutePauseMovesTheLabelOnResume) {
  StartGame();
  Start(StoreHelper::GetFlashSaleOnePack().id, Running(3600, StoreHelper::GetFlashSaleOnePack().packDuration));
  auto* button = Button<FlashSaleOneButton>(Page()->flashSaleOneButton);
  EXPECT_EQ(Label(button), "59m 59s");
  auto& app = engine::Application::Current();
  app.RaisePause(true);
  // The clock moves while the app is paused and no frame runs, so a countdown that only subtracts
  // frame time would miss these ten minutes. 59m 59s less ten minutes gives the 49m 59s expected
  // below.
  engine::DeviceClock::Current().Advance(std::chrono::minutes(10));
  app.RaisePause(false);
  Pass(std::chrono::seconds(1));
  EXPECT_EQ(Label(button), "49m 59s");
  EXPECT_TRUE(button->IsCounting());
}

TEST_F(OfferButtonsTest, APremiumSkillOfferStartedInAFightCountsOnTheHomeScreen) {
  StubPopups({SceneName::BattleScene});
  StartGame();
  auto* skill = Button<FlashSalePremiumButton>(Page()->flashSalePremiumSkillButton);
  auto* hero = Button<FlashSalePremiumButton>(Page()->flashSalePremiumHeroButton);
  EXPECT_FALSE(skill->gameObject()->activeSelf());
  EXPECT_FALSE(hero->gameObject()->activeSelf());  // the premium hero offer never starts
  // The hidden hero button still gets its icon, named after the reward of the premium row it
  // stands for.
  const int premiumHero = StoreHelper::GetFlashSalePremiumById(hero->premiumId)->rewardId;
  EXPECT_EQ(hero->imgIcon->sprite.name, "sprite_ui_hero_spawn_" + std::to_string(premiumHero));

  root->PushScreen(std::string(SceneName::BattleScene));
  engine.Step();
  // This call does more than ask: it starts the offer, and the test writes no record itself.
  ASSERT_TRUE(User().CanTriggerFlashSalePremiumSkill());  // the skill button's premium ad paid off
  Pass(std::chrono::seconds(2));
  root->GoBack(std::string(SceneName::HomeScene));
  engine.Step();
  EXPECT_TRUE(Shown(skill));
  EXPECT_TRUE(skill->IsCounting());
  EXPECT_EQ(Label(skill), "01d 23h");
  EXPECT_FALSE(Shown(hero));

  Tap(skill->packButton.Get());
  // An assertion rather than an expectation, because the next line indexes the first open popup.
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"FlashSalePremiumPopup"});
  EXPECT_EQ(root->OpenPopups()[0].data.ValueOr(0), 702);
}

}  // namespace
