/*
 * Checks the popups that sell timed offers, opened over the home screen, with purchases answered
 * by a simulated store. A test writes an offer record with a chosen time left, opens the popup by
 * its scene name, taps buy, lets a few frames run, and then looks at the record, at what the user
 * now owns and at the popups still open. The record in the save is the state they share: showing
 * an offer and buying it both mark the record, and a test gives it a new stamp to run an ended
 * offer again. A last fixture checks the rune stat text against edited tables, without a screen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/content/ContentLoader.h"
#include "fixtures/ScreenFixture.h"
#include "popups/FlashSale/FlashSalePremiumPopup.h"
#include "popups/FlashSale/FlashSaleTimelinePopup.h"
#include "popups/FlashSale/RuneFlashSaleOnePopup.h"
#include "popups/FlashSale/RuneFlashSaleRunePopup.h"
#include "rules/GameData/TableFixtures.h"
#include "rules/Store/StoreHelper.h"
#include "services/InAppPurchase/IAPManager.h"

namespace {

constexpr int Day = 86400;
constexpr int GoldA = 30301, GoldB = 30302, GoldC = 30303;

// The offer popups over the real home screen, bought through the simulated store.
class OfferPopupsTest : public fixtures::ScreenTest {
 protected:
  static std::int64_t Now() { return TimeConstant::TotalSecond(TimeManager::Now()); }
  // Passing shown = false gives a record that was not displayed yet, so a test can see isTriggered
  // turn true when the popup opens.
  static FlashSaleData Running(std::int64_t left, int duration, FlashSalePackType type = FlashSalePackType::Unique,
                               bool shown = true) {
    return FlashSaleData(Now() - duration + left, shown, type, false);
  }
  template <class T>
  T* Open(std::string_view name, engine::SceneData data = {}) {
    // The cast gives null when the popup shown is not a T, so a test should check the pointer
    // before it relies on it.
    auto* popup = dynamic_cast<T*>(root->ShowPopup(std::string(name), std::move(data)));
    Pass(Seconds(engine::Engine::kDefaultDelta));  // the clock moves with the countdown that started
    return popup;
  }
  // A tap on the buy button and the store's answer.
  void Buy(OfferPopup* popup) {
    // A failed ASSERT leaves only this helper. The calling test goes on, and its later checks run
    // against a purchase that was never made.
    ASSERT_TRUE(Tap(popup->purchaseButton.Get()));
    // The results are read only after these frames, which give the store's answer time to reach
    // the popup.
    engine.StepFrames(3);
  }
  bool IsOpen(std::string_view name) const { return root->IsPopupOpen(std::string(name)); }
  // Find's result is dereferenced unchecked, so ask only for a key that was set before.
  FlashSaleData& Record(int key) { return *User().FlashSaleSaveData().Find(key); }
  static bool Shown(const engine::Handle<engine::Button>& button) { return button->gameObject()->activeSelf(); }
};

TEST_F(OfferPopupsTest, OfferOneShowsItsRuneTimeAndPriceMarksItShownAndSellsItOnce) {
  StartGame();
  const FlashSalePackIAP& one = StoreHelper::GetFlashSaleOnePack();
  // The {} is the zero value of the pack type; it is there only to reach the fourth argument.
  User().FlashSaleSaveData().Set(one.id, Running(Day, one.packDuration, {}, false));
  auto* popup = Open<RuneFlashSaleOnePopup>(SceneName::RuneFlashSaleOnePopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->RuneId(), one.runeId.front());
  // Expected and shown text come from the same function, so this proves only that the popup shows
  // the right rune. The wording itself is pinned by RuneStatTextTest.
  EXPECT_EQ(popup->runeStat->text, RuneFlashSaleOnePopup::StatText(one.runeId.front()));
  EXPECT_EQ(popup->packTimeText->text, "Ends in 23h 59m");
  EXPECT_EQ(popup->priceTag->text, IAPManager::Instance()->GetProduct(one.androidPackId)->localizedPriceString);
  EXPECT_TRUE(Record(one.id).isTriggered);

  // One listed outcome answers one purchase. The first Buy is cancelled; the second finds none
  // listed and succeeds.
  store->outcomes = {sdk::SimStoreSdk::Failed(sdk::PurchaseFailureReason::UserCancelled)};
  Buy(popup);
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Purchase Fail: UserCancelled"});
  // A cancelled purchase leaves the popup open and the record unsold, which is what lets the same
  // popup be used for the second try.
  EXPECT_TRUE(IsOpen(SceneName::RuneFlashSaleOnePopup));
  EXPECT_FALSE(Record(one.id).isPurchased);

  Buy(popup);
  EXPECT_FALSE(IsOpen(SceneName::RuneFlashSaleOnePopup));
  EXPECT_TRUE(Record(one.id).isPurchased);
  EXPECT_TRUE(User().CurrentRunes.Contains(one.runeId.front()));
  // One, not two: the cancelled attempt is not counted.
  EXPECT_EQ(User().Tracking.IAPCount, 1);
  EXPECT_EQ(SoundsPlaying("Buy_Upgrade_Finish_Quest"), 2);
}

TEST_F(OfferPopupsTest, WithoutTheStoreThePriceIsTheDollarPriceOfTheRow) {
  // Set before StartGame, so the game already starts without a store and no localized price is
  // there to show.
  store->available = false;
  StartGame();
  const FlashSalePackIAP& one = StoreHelper::GetFlashSaleOnePack();
  User().FlashSaleSaveData().Set(one.id, Running(Day, one.packDuration));
  auto* popup = Open<RuneFlashSaleOnePopup>(SceneName::RuneFlashSaleOnePopup);
  EXPECT_EQ(popup->priceTag->text, "$0.99");
  Buy(popup);
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Purchase Fail: Store not initialized."});
}

TEST_F(OfferPopupsTest, OfferThreeCreatesTheRuneThenAddsTwoFragments) {
  StartGame();
  const FlashSalePackIAP& three = StoreHelper::GetFlashSaleThreePack();
  User().FlashSaleSaveData().Set(three.id, Running(Day, three.packDuration));
  auto* popup = Open<RuneFlashSaleThreePopup>(SceneName::RuneFlashSaleThreePopup);
  ASSERT_EQ(popup->runeIcons.size(), 4u);
  // This popup has no stat text, so the handle is unset and tests false. Code shared with the
  // first offer must not assume that it is there.
  EXPECT_FALSE(popup->runeStat);
  ASSERT_FALSE(User().CurrentRunes.Contains(three.runeId.front()));
  Buy(popup);
  ASSERT_TRUE(User().CurrentRunes.Contains(three.runeId.front()));
  // The copy that creates the rune does not count as a fragment: it starts at 0, and the two
  // further copies bring it to 2.
  EXPECT_EQ(User().CurrentRunes.Find(three.runeId.front())->numberFragment, 2);
  EXPECT_FALSE(IsOpen(SceneName::RuneFlashSaleThreePopup));
}

TEST_F(OfferPopupsTest, GoldArrowsPageThroughTheOffersAndBuyingMovesOnThenCloses) {
  StartGame([](UserInfo& user) {
    for (int rune : {GoldA, GoldB, GoldC})
      user.FlashSaleSaveData().Set(rune, Running(Day, Day, FlashSalePackType::Gold, false));
  });
  // The data names the rune to start on. In the order GoldA, GoldB, GoldC it has index 1, so there
  // is a neighbour on both sides and both arrows show.
  auto* popup = Open<RuneFlashSaleGoldPopup>(SceneName::RuneFlashSaleGoldPopup, GoldB);
  EXPECT_EQ(popup->Index(), 1);
  EXPECT_TRUE(Shown(popup->previousButton));
  EXPECT_TRUE(Shown(popup->nextButton));
  // Only the offer on display is marked as shown; having GoldA in the list is not enough.
  EXPECT_TRUE(Record(GoldB).isTriggered);
  EXPECT_FALSE(Record(GoldA).isTriggered);
  // From index 1 to 2, the end of the list. The arrows do not wrap around, so the next one
  // disappears.
  Tap(popup->nextButton.Get());
  EXPECT_EQ(popup->RuneId(), GoldC);
  EXPECT_FALSE(Shown(popup->nextButton));
  EXPECT_TRUE(Shown(popup->previousButton));

  Buy(popup);  // GoldC: the first listed is shown next
  EXPECT_TRUE(Record(GoldC).isPurchased);
  EXPECT_TRUE(User().CurrentRunes.Contains(GoldC));
  EXPECT_EQ(popup->RuneId(), GoldA);
  EXPECT_FALSE(Shown(popup->previousButton));
  // GoldA and GoldB are left. Buying GoldA leaves one offer, so the popup moves to it and stays
  // open.
  Buy(popup);
  EXPECT_EQ(popup->RuneId(), GoldB);
  EXPECT_TRUE(IsOpen(SceneName::RuneFlashSaleGoldPopup));
  // The last offer is sold and there is nothing to move to, so this purchase closes the popup.
  Buy(popup);
  EXPECT_FALSE(IsOpen(SceneName::RuneFlashSaleGoldPopup));
  for (int rune : {GoldA, GoldB, GoldC}) EXPECT_TRUE(User().CurrentRunes.Contains(rune)) << rune;
  EXPECT_EQ(User().Tracking.IAPCount, 3);
}

TEST_F(OfferPopupsTest, WhenTheShownGoldOfferEndsThePopupMovesOnThenCloses) {
  StartGame([](UserInfo& user) {
    user.FlashSaleSaveData().Set(GoldA, Running(2, Day, FlashSalePackType::Gold));
    user.FlashSaleSaveData().Set(GoldB, Running(4, Day, FlashSalePackType::Gold));
  });
  auto* popup = Open<RuneFlashSaleGoldPopup>(SceneName::RuneFlashSaleGoldPopup, GoldA);
  EXPECT_EQ(popup->packTimeText->text, "Ends in 00m 01s");
  // GoldA's two seconds are over, while GoldB still has almost two of its four.
  Pass(std::chrono::milliseconds(2100));
  EXPECT_EQ(popup->RuneId(), GoldB);
  EXPECT_TRUE(IsOpen(SceneName::RuneFlashSaleGoldPopup));
  // More than four seconds have passed in all, so GoldB has ended too and the list is empty.
  Pass(std::chrono::seconds(2));
  EXPECT_FALSE(IsOpen(SceneName::RuneFlashSaleGoldPopup));
}

TEST_F(OfferPopupsTest, AStackedOfferClosesOnlyItselfWhenBought) {
  constexpr int Purple = 30201;
  StartGame();
  const FlashSalePackIAP& one = StoreHelper::GetFlashSaleOnePack();
  User().FlashSaleSaveData().Set(one.id, Running(Day, one.packDuration));
  User().FlashSaleSaveData().Set(Purple, Running(Day, Day, FlashSalePackType::Purple));
  User().FlashSaleSaveData().Set(GoldA, Running(Day, Day, FlashSalePackType::Gold));
  // As a rune reward popup leaves them: One, then the purple and the gold offer over it.
  // Only the top one can be reached: buying it leaves the two below open.
  Open<RuneFlashSaleOnePopup>(SceneName::RuneFlashSaleOnePopup);
  Open<RuneFlashSalePurplePopup>(SceneName::RuneFlashSalePurplePopup, Purple);
  auto* top = Open<RuneFlashSaleGoldPopup>(SceneName::RuneFlashSaleGoldPopup, GoldA);
  Buy(top);
  // The names run from the bottom of the stack to the top. The gold popup is gone because GoldA
  // was its only offer; the two below keep their order.
  EXPECT_EQ(OpenPopupNames(), (std::vector<std::string>{"RuneFlashSaleOnePopup", "RuneFlashSalePurplePopup"}));
  EXPECT_TRUE(Record(GoldA).isPurchased);
  EXPECT_FALSE(Record(one.id).isPurchased);
}

TEST_F(OfferPopupsTest, ThePremiumPopupSellsTheSkillOnceAndClosesWhenItsOfferIsNotRunning) {
  StartGame();
  const FlashSalePremiumIAP& skill = *StoreHelper::GetFlashSalePremiumById(702);
  // Premium offers are keyed by their row id. Only 702 gets a record, which is why 701 cannot stay
  // open below.
  User().FlashSaleSaveData().Set(702, Running(3, skill.packDuration));
  Open<FlashSalePremiumPopup>(SceneName::FlashSalePremiumPopup, 701);  // never started: closes at once
  EXPECT_TRUE(OpenPopupNames().empty());

  auto* popup = Open<FlashSalePremiumPopup>(SceneName::FlashSalePremiumPopup, 702);
  ASSERT_TRUE(IsOpen(SceneName::FlashSalePremiumPopup));
  EXPECT_FALSE(popup->goHero->activeSelf());
  EXPECT_TRUE(popup->goSkill->activeSelf());
  EXPECT_EQ(popup->packTimeText->text, "Ends in 00m 02s");
  Pass(std::chrono::milliseconds(3100));  // the time runs out
  EXPECT_FALSE(IsOpen(SceneName::FlashSalePremiumPopup));
  // The pointer is still used after the close: the popup object outlives its showing, and closing
  // has emptied its time text.
  EXPECT_EQ(popup->packTimeText->text, "");

  // A new stamp of now gives the offer its full duration again, without replacing the record.
  Record(702).triggerStamp = Now();
  Open<FlashSalePremiumPopup>(SceneName::FlashSalePremiumPopup);  // no data: the offer shown before
  // The pointer comes from the earlier opening, so this relies on the popup being shown again by
  // the same object.
  Buy(popup);
  EXPECT_FALSE(IsOpen(SceneName::FlashSalePremiumPopup));
  ASSERT_TRUE(User().UnlockSkills.Contains(skill.rewardId));
  EXPECT_EQ(User().UnlockSkills.Find(skill.rewardId)->fragmentCount, 1);
  EXPECT_TRUE(Record(702).isPurchased);
}

TEST_F(OfferPopupsTest, TheTimelinePopupCreditsEachResourceOnceAndItsEndClosesItThroughTheManager) {
  StartGame();
  const FlashSalePackIAP& timeline = StoreHelper::GetFlashSaleTimelinePack();
  User().FlashSaleSaveData().Set(timeline.id, Running(2, timeline.packDuration));
  auto* popup = Open<FlashSaleTimelinePopup>(SceneName::FlashSaleTimelinePopup);
  EXPECT_EQ(popup->packTimeText->text, "Ends in 00m 01s");
  Pass(std::chrono::milliseconds(2100));
  EXPECT_FALSE(IsOpen(SceneName::FlashSaleTimelinePopup));  // closed, so the back key is free again

  // The two-second offer has ended, so it is started afresh before the popup is opened for the
  // purchase.
  Record(timeline.id).triggerStamp = Now();
  // The balances before the purchase, in the order of the pack's entries, so the check does not
  // depend on what a new user starts with.
  std::vector<std::int64_t> before;
  for (const ResourceData& entry : timeline.resourceData) before.push_back(User().GetResource(entry.resourceType));
  Open<FlashSaleTimelinePopup>(SceneName::FlashSaleTimelinePopup);
  Buy(popup);
  EXPECT_FALSE(IsOpen(SceneName::FlashSaleTimelinePopup));
  // Compares by index, which relies on a resource type appearing once in the pack. Two entries of
  // one type would both raise the same balance, and neither sum would match.
  for (std::size_t i = 0; i < timeline.resourceData.size(); ++i)
    EXPECT_EQ(User().GetResource(timeline.resourceData[i].resourceType), before[i] + timeline.resourceData[i].value);
  EXPECT_TRUE(Record(timeline.id).isPurchased);
}

TEST_F(OfferPopupsTest, EveryOfferCanBeLeftWithoutBuyingByItsCloseButtonOrItsBackdrop) {
  constexpr int Purple = 30201;
  StartGame();
  struct Case {
    std::string_view popup;
    int key;
    int duration;
    FlashSalePackType type;
    // Empty for a popup that sells one fixed pack; otherwise the rune or premium id that tells the
    // popup which offer to show.
    engine::SceneData data;
  };
  const int premiumDuration = StoreHelper::GetFlashSalePremiumById(702)->packDuration;
  const Case cases[] = {
      {SceneName::RuneFlashSaleOnePopup,
       StoreHelper::GetFlashSaleOnePack().id,
       StoreHelper::GetFlashSaleOnePack().packDuration,
       FlashSalePackType::Unique,
       {}},
      {SceneName::RuneFlashSaleTwoPopup,
       StoreHelper::GetFlashSaleTwoPack().id,
       StoreHelper::GetFlashSaleTwoPack().packDuration,
       FlashSalePackType::Unique,
       {}},
      {SceneName::RuneFlashSaleThreePopup,
       StoreHelper::GetFlashSaleThreePack().id,
       StoreHelper::GetFlashSaleThreePack().packDuration,
       FlashSalePackType::Unique,
       {}},
      {SceneName::FlashSaleTimelinePopup,
       StoreHelper::GetFlashSaleTimelinePack().id,
       StoreHelper::GetFlashSaleTimelinePack().packDuration,
       FlashSalePackType::Unique,
       {}},
      {SceneName::RuneFlashSalePurplePopup, Purple, Day, FlashSalePackType::Purple, Purple},
      {SceneName::RuneFlashSaleGoldPopup, GoldA, Day, FlashSalePackType::Gold, GoldA},
      {SceneName::FlashSalePremiumPopup, 702, premiumDuration, FlashSalePackType::Unique, 702},
  };
  for (const Case& c : cases) {
    // Half a day is left, so the offer cannot run out during the two openings, and a popup that
    // closes does so because of the tap.
    User().FlashSaleSaveData().Set(c.key, Running(Day / 2, c.duration, c.type));
    // Pointers to members of the base controller, so one loop body can try both controls on every
    // popup type. The ->* below picks the control from the popup just opened.
    for (auto control : {&engine::Controller::closeButton, &engine::Controller::closePanel}) {
      auto* popup = Open<OfferPopup>(c.popup, c.data);
      ASSERT_TRUE(IsOpen(c.popup)) << c.popup;
      ASSERT_TRUE(Tap((popup->*control).Get())) << c.popup;
      // The popup gets a second to finish closing before it is opened again with the other
      // control.
      Pass(Seconds(1));
      EXPECT_FALSE(IsOpen(c.popup)) << c.popup;
    }
    EXPECT_FALSE(Record(c.key).isPurchased) << c.popup;
  }
  EXPECT_EQ(User().Tracking.IAPCount, 0);
}

// A rune whose options' first values are 0.05 Damage and 0.1 AtkSpeed.
class RuneStatTextTest : public ::testing::Test {
 protected:
  // The edits go into a temporary copy of the tables, so the expected text does not depend on the
  // shipped values. The copy has to be made first, as EditTable works on the files in it.
  RuneStatTextTest() {
    tables::CopyShippedTables(assets);
    tables::EditTable(assets, "GameData.RuneDataConfig", [](auto& j) {
      for (auto& option : j["OptList"]) {
        if (option["id"] == 302011) {
          option["stat"] = 1;
          // Only the first value, the one StatText reads here, is replaced; the option's later
          // values stay as shipped.
          option["accumulate"][0] = 0.05;
        }
        if (option["id"] == 302012) {
          option["stat"] = 2;
          option["accumulate"][0] = 0.1;
        }
      }
    });
  }
  // A member, so the directory is still there when the test body loads the tables from it.
  fixtures::TempDir assets;
};

TEST_F(RuneStatTextTest, EachOptionIsAPercentAndTheLocalizedStatName) {
  engine::Engine engine;
  // The root has to point at the edited copy before the load starts, or the load would not read
  // the edits.
  engine::ContentLoader::Current().SetAssetsRoot(assets.Path());
  auto load = ConfigDataManager::Instance()->InitAsync();
  tables::Run(engine, load);
  load.Result();
  LocalizationUtils::InitSelectedLocale();
  // The fractions become percents, 0.05 to +5% and 0.1 to +10%. The options keep their order, and
  // each one ends with a line break, the last included.
  EXPECT_EQ(RuneFlashSaleOnePopup::StatText(30201), "+5% Damage<br>+10% Attack speed<br>");
}

}  // namespace
