/*
 * Opens the rating, remove-ads, coming-soon and no-connection popups over a running home screen
 * and checks what their buttons change in the player's record and in the list of open popups. The
 * first two are opened by name, coming-soon through the PopupManager and the connection notice by
 * a tap on the battle tab. Store and review answers arrive some frames after the tap, so tests
 * step the engine before checking them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Scenes/PopupManager.h"
#include "core/Utilities/Constants/SceneName.h"
#include "engine/device/Application.h"
#include "fixtures/ScreenFixture.h"
#include "popups/Notice/ComingSoonPopup.h"
#include "popups/Notice/InternetRequiredPopup.h"
#include "popups/Notice/RateUsPopup.h"
#include "popups/Notice/RemoveAdsPackPopup.h"
#include "rules/Store/StoreHelper.h"
#include "screens/HomeScene/Tabs/BattleTab.h"

namespace {

// The notice popups as the home screen opens them, over the simulated store and review service.
class NoticePopupsTest : public fixtures::ScreenTest {
 protected:
  // Registers the simulated review service before a test calls StartGame. `review` is declared
  // further down but already exists here, because member initializers run before the constructor
  // body.
  NoticePopupsTest() {
    sdk::Sdk::Current().Set<sdk::IReviewSdk>(review);
    StubPopups({SceneName::SkipTimelinePopup, SceneName::BattleScene});
  }
  // Gives null if the popup opened under that name is not a T.
  template <class T>
  T* Open(std::string_view name) {
    return dynamic_cast<T*>(root->ShowPopup(std::string(name)));
  }

  // Shared with the Sdk, so a test can force an error and read the counters of the very service
  // the popup calls.
  std::shared_ptr<sdk::SimReviewSdk> review = std::make_shared<sdk::SimReviewSdk>();
};

TEST_F(NoticePopupsTest, RatingMarksTheRecordRatedWhateverTheStoreFlowDoesAndNoThanksOnlyCloses) {
  StartGame();
  auto* popup = Open<RateUsPopup>(SceneName::RateUsPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->popupTitle->text, "Enjoying the game?");
  EXPECT_EQ(popup->rateUsText->text, "Tell us what you think with a rating in the store.");
  EXPECT_EQ(popup->noThankText->text, "No, thanks");
  ASSERT_TRUE(Tap(popup->noThankButton.Get()));
  EXPECT_TRUE(OpenPopupNames().empty());
  EXPECT_FALSE(User().storeRated);
  // Some frames go by first, so that a request made late by the No button would still be counted.
  engine.StepFrames(3);
  EXPECT_EQ(review->requests, 0);

  review->launchError = "ReviewCancelled";  // the player backs out of the store's sheet
  // The second opening shows the same object again, so `popup` from the first one can still be
  // used.
  Open<RateUsPopup>(SceneName::RateUsPopup);
  ASSERT_TRUE(Tap(popup->rateUsButton.Get()));
  // Checked before a frame is stepped: the record is marked and the popup closed at the tap,
  // without waiting for the review flow.
  EXPECT_TRUE(User().storeRated);
  EXPECT_TRUE(OpenPopupNames().empty());
  engine.StepFrames(3);
  EXPECT_EQ(review->requests, 1);
  // The forced error is not retried, so there is a single launch.
  EXPECT_EQ(review->launches, 1);
}

TEST_F(NoticePopupsTest, RemoveAdsShowsOneSlotPerPackOfTheAgeAndABuyClosesItUnderAnotherPopup) {
  StartGame([](UserInfo& user) { user.CurPlayerAgeIndex = 2; });
  // Age 2 has one pack for the popup's three slots, so the first is filled and the others must be
  // hidden.
  const auto packs = StoreHelper::GetRemoveAdsPack(2);
  ASSERT_EQ(packs.size(), 1u);
  auto* popup = Open<RemoveAdsPackPopup>(SceneName::RemoveAdsPack);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Elements.size(), 3u);
  EXPECT_TRUE(popup->Elements[0]->gameObject()->activeInHierarchy());
  EXPECT_EQ(popup->Elements[0]->removeADsIAP, packs[0]);
  EXPECT_FALSE(popup->Elements[1]->gameObject()->activeSelf());
  EXPECT_FALSE(popup->Elements[2]->gameObject()->activeSelf());

  ASSERT_TRUE(Tap(popup->Elements[0]->purchaseButton.Get()));
  root->ShowPopup(std::string(SceneName::SkipTimelinePopup));  // opens above while the store answers
  engine.StepFrames(3);
  EXPECT_TRUE(User().IsRemoveAds);
  // The store answers while another popup is on top. Closing whatever is topmost would remove that
  // one, so the remove-ads popup has to close itself from underneath.
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"SkipTimelinePopup"});
}

TEST_F(NoticePopupsTest, ARemoveAdsSlotShownAgainForABiggerPackShowsAllItsRewards) {
  StartGame([](UserInfo& user) { user.CurPlayerAgeIndex = 2; });
  auto* popup = Open<RemoveAdsPackPopup>(SceneName::RemoveAdsPack);
  ASSERT_FALSE(popup->Elements[0]->rewards[2]->gameObject()->activeSelf());  // two rewards at age 2
  root->Close(true);
  // The pack grows from two rewards to three with this age. The popup object is reused, so the
  // third reward, hidden before, has to be switched on again.
  User().CurPlayerAgeIndex = 3;
  ASSERT_EQ(StoreHelper::GetRemoveAdsPack(3).front()->rewards.size(), 3u);
  Open<RemoveAdsPackPopup>(SceneName::RemoveAdsPack);
  EXPECT_TRUE(popup->Elements[0]->rewards[2]->gameObject()->activeSelf());
}

TEST_F(NoticePopupsTest, ComingSoonOpenedTwiceKeepsTheLastCallbacksAndRunsThemOnce) {
  StartGame();
  // The PopupManager holds this popup from the start, inactive until it is shown.
  auto* popup = dynamic_cast<ComingSoonPopup*>(PopupManager::Instance()->comingSoonPopup.Get());
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  int firstActive = 0, firstClose = 0, secondActive = 0, secondClose = 0;
  PopupManager::Instance()->ShowComingSoonPopup([&] { ++firstActive; }, [&] { ++firstClose; });
  EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
  EXPECT_EQ(popup->titleText->text, "Coming soon");
  // The popup is already open at this call, so its opening callback does not run, but its close
  // callback takes the place of the first one, which is dropped.
  PopupManager::Instance()->ShowComingSoonPopup([&] { ++secondActive; }, [&] { ++secondClose; });
  engine.StepFrames(60);  // its opening animation, if any, ends
  EXPECT_EQ(firstActive, 1);
  EXPECT_EQ(secondActive, 0);
  ASSERT_TRUE(Tap(popup->closeButton.Get()));
  engine.StepFrames(60);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(firstClose, 0);
  EXPECT_EQ(secondClose, 1);
}

TEST_F(NoticePopupsTest, TheBattleTabOfflineOpensTheInternetNoticeWhichItsButtonCloses) {
  StartGame();
  User().BattleCount = 11;  // past the battles that need no connection
  // Set before the tap, because the connection decides what the battle button opens.
  engine::Application::Current().internetReachability = engine::NetworkReachability::NotReachable;
  auto* page = Home()->root()->GetComponentInChildren<BattleTab>(true);
  ASSERT_TRUE(Tap(page->battleButton.Get()));
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"InternetRequiredPopup"});
  auto* popup = root->Find<InternetRequiredPopup>(std::string(SceneName::InternetRequiredPopup));
  EXPECT_EQ(popup->messageText->text, "No internet connection. Please try again.");
  ASSERT_TRUE(Tap(popup->gotItButton.Get()));
  engine.StepFrames(30);
  EXPECT_TRUE(OpenPopupNames().empty());
  // No battle was entered or counted: home is the only screen on the stack and the count is still
  // 11.
  EXPECT_EQ(root->ScreenStack(), std::vector<std::string>{"HomeScene"});
  EXPECT_EQ(User().BattleCount, 11);
}

}  // namespace
