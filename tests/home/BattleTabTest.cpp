/*
 * Drives the battle page inside the real home screen and checks its age arrows, the bases it
 * places, the start of a battle and what follows the way back from one. A test seeds the user in
 * the callback given to StartGame, or changes User() afterwards and calls ReloadUI, then taps
 * buttons and lets frames or time pass. BattleAndReturn plays the round trip that credits coins
 * and brings up offers. Results are read from the widgets, the user data, the names of the open
 * popups and the screen stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameServices/GameServices.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Locks/SoftTutorial.h"
#include "home/Scenes/HomeScene/Tabs/BattleTab.h"
#include "popups/Store/StoreHelper.h"
#include "rules/GameData/ShopConfig.h"

namespace {

// The battle page on the real home screen; every screen and popup it opens is a stub.
class BattleTabTest : public fixtures::ScreenTest {
 protected:
  // The stubs are registered in the constructor, before a test body calls StartGame, so a popup
  // that opens during the start already finds its stub.
  BattleTabTest() {
    StubPopups({SceneName::BattleScene, SceneName::SettingPopup, SceneName::RateUsPopup,
                SceneName::InternetRequiredPopup, SceneName::StuckSuggest, SceneName::FlashSaleTimelinePopup,
                SceneName::RuneFlashSaleOnePopup, SceneName::RuneFlashSaleTwoPopup, SceneName::RuneFlashSaleThreePopup,
                SceneName::SkipTimelinePopup, SceneName::RemoveAdsPack});
  }
  BattleTab* Page() const { return Home()->root()->GetComponentInChildren<BattleTab>(true); }
  engine::Transform* Container() const { return Home()->entityContainer.Get(); }
  // An empty handle counts as not shown. Looking at the whole hierarchy means that a widget under
  // a hidden parent is not shown either, even if its own switch is on.
  bool Shown(const engine::Handle<engine::GameObject>& object) const { return object && object->activeInHierarchy(); }
  template <class W>
  bool Shown(const engine::Handle<W>& widget) const {
    return widget && widget->gameObject()->activeInHierarchy();
  }
  // The battle screen is pushed and its fight ends; the home screen comes back.
  void BattleAndReturn(std::int64_t coinsEarned) {
    // A failed assertion leaves only this helper, and the calling test runs on. The macro also
    // needs the helper to return void.
    ASSERT_TRUE(Tap(Page()->battleButton.Get()));
    engine.Step();
    // The coins are set after the start tap and before the home screen comes back, so they are in
    // place when the page shows again.
    User().SetResource(ResourceID::CoinInGame, coinsEarned);
    GameServices::Instance().SetGameState(GameState::EndGame);
    GameServices::Instance().SetGameState(GameState::Lobby);
    root->ShowScreen(std::string(SceneName::HomeScene));
    engine.Step();
  }
  // Names of the base figures standing in the entity container.
  std::vector<std::string> Bases() const {
    std::vector<std::string> names;
    // A base that is being destroyed can still be a child of the container. It is skipped, or a
    // replaced base would be counted beside its successor.
    for (int i = 0; i < Container()->childCount(); ++i)
      if (engine::GameObject* base = Container()->GetChild(i)->gameObject(); !base->IsDestroying())
        names.push_back(base->name);
    return names;
  }
  // Bases are named after their ids. The comparison with Bases() depends on order, so the player's
  // base has to be the earlier child and the enemy's the later one.
  std::vector<std::string> CurrentBases() const {
    return {std::to_string(User().GetPlayerBaseId()), std::to_string(User().GetEnemyBaseId())};
  }
};

// An age, the highest age reached and the arrows expected for them. Going back needs an age above
// 1 and going forward one below the highest: 2 of 3 shows both arrows, 1 of 1 shows none.
struct ArrowCase {
  int current;
  int highest;
  bool previous;
  bool next;
};

class ArrowTest : public BattleTabTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, ArrowsShowOnlyTheMovesAllowed) {
  StartGame([](UserInfo& user) { user.HighestEnemyAgeIndex = GetParam().highest; });
  // The current age is changed behind the page's back, so the arrows are right only after the
  // ReloadUI that follows.
  User().curEnemyAgeIndex = GetParam().current;
  Page()->ReloadUI();
  EXPECT_EQ(Shown(Page()->previousEnemyStateBtn), GetParam().previous);
  EXPECT_EQ(Shown(Page()->nextEnemyStateBtn), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Ages, ArrowTest,
                         ::testing::Values(ArrowCase{1, 1, false, false}, ArrowCase{1, 3, false, true},
                                           ArrowCase{2, 3, true, true}, ArrowCase{3, 3, true, false}));

TEST_F(BattleTabTest, TheHomeScreenLandsOnThisPageWithBothBasesAndAFadingCover) {
  StartGame();
  ASSERT_TRUE(Shown(Page()->battleButton));
  // The bases are not expected at once; they get three frames to load and be placed.
  engine.StepFrames(3);
  EXPECT_EQ(Bases(), CurrentBases());
  EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
  EXPECT_FALSE(log.Contains(engine::LogType::Exception, ""));
  Pass(std::chrono::milliseconds(1100));
  EXPECT_EQ(Page()->blackCanvas->color.a, 0);
}

TEST_F(BattleTabTest, TheFirstBattleArrowPointsAtTheStartButtonUntilTheFirstBattleStarts) {
  StartGame();
  auto* tutorial = Page()->battleButton->gameObject()->GetComponentInChildren<UI::Tutorial::SoftTutorial>(true);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->softTutorialType, SoftTutorialType::FirstBattle);
  EXPECT_TRUE(tutorial->arrow->activeInHierarchy());
  ASSERT_TRUE(Tap(Page()->battleButton.Get()));
  // Checked on the arrow's own switch, because the page is hidden once the battle screen is up and
  // the hierarchy check would then be false for any arrow.
  EXPECT_FALSE(tutorial->arrow->activeSelf());
  GameServices::Instance().SetGameState(GameState::Lobby);
  root->ShowScreen(std::string(SceneName::HomeScene));
  engine.Step();
  // The button has to be visible again first. Otherwise the next check could pass merely because
  // the arrow's parents are hidden.
  EXPECT_TRUE(Page()->battleButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(tutorial->arrow->activeInHierarchy());
}

TEST_F(BattleTabTest, AFirstBattleStartedInAnEarlierRunShowsNoArrow) {
  StartGame([](UserInfo& user) { user.Tutorial.Complete(SoftTutorialType::FirstBattle); });
  // The search includes inactive objects, since the tutorial is expected to be switched off and
  // would not be found otherwise.
  auto* tutorial = Page()->battleButton->gameObject()->GetComponentInChildren<UI::Tutorial::SoftTutorial>(true);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
}

TEST_F(BattleTabTest, TwoArrowTapsInConsecutiveFramesLeaveOneBasePerSideOfTheChosenAge) {
  StartGame([](UserInfo& user) { user.HighestEnemyAgeIndex = 3; });
  engine.StepFrames(3);
  // Starting from age 1, two taps lead to 2 and then 3. With a single frame between them the
  // second placement starts while the first may still be loading, and a late result of the first
  // would leave a third base in the container.
  User().curEnemyAgeIndex = 1;
  ASSERT_TRUE(Tap(Page()->nextEnemyStateBtn.Get()));
  engine.Step();
  ASSERT_TRUE(Tap(Page()->nextEnemyStateBtn.Get()));
  engine.StepFrames(4);
  EXPECT_EQ(User().curEnemyAgeIndex, 3);
  EXPECT_EQ(Bases(), CurrentBases());
  EXPECT_EQ(SoundsPlaying("Click_Sound"), 2);
}

TEST_F(BattleTabTest, ABattleStartedWhileTheBasesLoadPlacesNothingInTheBattlesContainer) {
  StartGame([](UserInfo& user) { user.HighestEnemyAgeIndex = 2; });
  engine.StepFrames(3);
  ASSERT_TRUE(Tap(Page()->nextEnemyStateBtn.Get()));  // a new placement starts
  ASSERT_TRUE(Tap(Page()->battleButton.Get()));       // and the page hides before it ends
  auto* battleContainer = engine::GameObject::Create("BattleEntities")->transform();
  // The shared container is swapped while the placement is under way. A placement that looked the
  // container up only after loading would drop its bases here, and the child count would not stay
  // 0.
  GameServices::Instance().EntityContainer = battleContainer;
  engine.StepFrames(4);
  EXPECT_EQ(battleContainer->childCount(), 0);
}

TEST_F(BattleTabTest, StartingABattleWithoutConnectionIsRefusedOnlyFromTheRemoteCount) {
  StartGame();
  engine::Application::Current().internetReachability = engine::NetworkReachability::NotReachable;
  // Both counters are created after StartGame, so they count just the posts caused by the tap and
  // none from the start of the game.
  fixtures::PostCounter locks{std::string(NT::LockFeatureBattleCountUI)};
  fixtures::PostCounter tutorial{std::string(NT::CompleteTutorialIfStart)};
  ASSERT_TRUE(Tap(Page()->battleButton.Get()));  // no connection, but only 0 battles of the 10
  EXPECT_EQ(User().BattleCount, 1);
  EXPECT_EQ(locks.count, 1);
  EXPECT_EQ(GameServices::Instance().gameState(), GameState::Battle);
  EXPECT_TRUE(User().Tutorial.IsComplete(SoftTutorialType::FirstBattle));
  EXPECT_EQ(tutorial.count, 1);
  EXPECT_EQ(SoundsPlaying("Start_Battle_Sound"), 1);
  EXPECT_EQ(root->ScreenStack(), (std::vector<std::string>{"HomeScene", "BattleScene"}));

  GameServices::Instance().SetGameState(GameState::Lobby);
  root->ShowScreen(std::string(SceneName::HomeScene));
  engine.Step();
  // 11 lies beyond the 10 battles, so the same tap is now refused: the count stays 11 instead of
  // rising to 12, the popup opens and no battle screen joins the stack.
  User().BattleCount = 11;
  ASSERT_TRUE(Tap(Page()->battleButton.Get()));
  EXPECT_EQ(User().BattleCount, 11);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"InternetRequiredPopup"});
  EXPECT_EQ(root->ScreenStack(), std::vector<std::string>{"HomeScene"});
}

TEST_F(BattleTabTest, TheRatingPopupComesBeforeTheSuggestion) {
  StartGame();
  // Both requests are raised together to fix their order. The reload uses them up, which is why
  // the second reload below leaves the popup count at 2.
  User().canShowRateUs = true;
  User().isShowSuggest = true;
  Page()->ReloadUI();
  EXPECT_EQ(OpenPopupNames(), (std::vector<std::string>{"RateUsPopup", "StuckSuggest"}));
  EXPECT_FALSE(User().canShowRateUs);
  EXPECT_FALSE(User().isShowSuggest);
  // Exact equality holds only if the game clock stands still between the reload and this line, so
  // no step may be put in between.
  EXPECT_EQ(User().dateShowRate, TimeManager::Now());
  Page()->ReloadUI();
  EXPECT_EQ(OpenPopupNames().size(), 2u);
}

TEST_F(BattleTabTest, NoCoinsFromTheBattleMeansNoCoverNoFlyInAndNoOffers) {
  StartGame([](UserInfo& user) { user.CurrentTimeLine = 2; });
  Pass(std::chrono::seconds(1));
  BattleAndReturn(0);
  // Two seconds is well past the 0.8 seconds after which the offers open in the test with coins,
  // so an empty popup list means they were held back and not that they are still to come.
  Pass(std::chrono::seconds(2));
  EXPECT_EQ(Page()->blackCanvas->color.a, 0);
  EXPECT_TRUE(OpenPopupNames().empty());  // the timeline offer would have been due
}

// The offers a lost fight on timeline 2 unlocks: the timeline offer and the re-shows of One, Two and Three.
void ArmOffers(UserInfo& user) {
  user.CurrentTimeLine = 2;
  // One clock reading serves the three records, so they cannot differ in time.
  std::int64_t now = TimeManager::NowInSeconds();
  for (const FlashSalePackIAP* pack : {&StoreHelper::GetFlashSaleOnePack(), &StoreHelper::GetFlashSaleTwoPack(),
                                       &StoreHelper::GetFlashSaleThreePack()})
    user.FlashSaleSaveData().Set(pack->id, FlashSaleData(now, false, FlashSalePackType::Unique, false));
}

TEST_F(BattleTabTest, ReturningWithCoinsCreditsThemOnceAndFliesThemInThenTheOffersStackInOrder) {
  StartGame([](UserInfo& user) { ArmOffers(user); });
  // A known balance makes the sums below checkable: 100 held plus 500 earned is 600. A second
  // payment by the reload would give 1100.
  User().SetResource(ResourceID::Coin, 100);
  Pass(std::chrono::seconds(1));
  BattleAndReturn(500);
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 600);  // at once, whatever follows
  EXPECT_EQ(User().GetResource(ResourceID::CoinInGame), 0);
  // A reload meanwhile (a tab there and back) pays nothing more.
  Page()->ReloadUI();
  // The waits add up from the return: at 0.4 seconds the cover is opaque, at 0.7 no offer is open
  // yet, and at 0.8 the four offers are there.
  Pass(std::chrono::milliseconds(400));
  EXPECT_EQ(Page()->blackCanvas->color.a, 1);  // covered for half a second
  Pass(std::chrono::milliseconds(300));
  EXPECT_TRUE(OpenPopupNames().empty());
  Pass(std::chrono::milliseconds(100));
  EXPECT_EQ(OpenPopupNames(), (std::vector<std::string>{"FlashSaleTimelinePopup", "RuneFlashSaleOnePopup",
                                                        "RuneFlashSaleTwoPopup", "RuneFlashSaleThreePopup"}));
  EXPECT_TRUE(Shown(Page()->flashSaleTimelineButton));
  UIResource* counter = Home()->coinCounter.Get();
  // The number of frames until the coins land is left open, up to 120. The counter then starts
  // from 100, the balance before the credit, although the user has held 600 since the return.
  ASSERT_TRUE(engine.StepUntil([&] { return counter->PlayingAnim(); }, 120));
  EXPECT_EQ(counter->PreValue(), 100);
  Pass(std::chrono::seconds(2));
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 600);
  EXPECT_EQ(counter->numLb->text, "600");
}

TEST_F(BattleTabTest, TheTimelineOfferButtonShowsOnlyOnTheWayBackFromAFight) {
  StartGame([](UserInfo& user) {
    const FlashSalePackIAP& pack = StoreHelper::GetFlashSaleTimelinePack();
    user.FlashSaleSaveData().Set(pack.id,
                                 FlashSaleData(TimeManager::NowInSeconds(), true, FlashSalePackType::Unique, false));
  });
  EXPECT_FALSE(Shown(Page()->flashSaleTimelineButton));
  // No coins are earned here, yet the button has to appear: unlike the offer popups, it does not
  // depend on the earnings.
  BattleAndReturn(0);
  EXPECT_TRUE(Shown(Page()->flashSaleTimelineButton));
}

TEST_F(BattleTabTest, OfferTwoStartedOnTheWayBackShowsItsButtonAtOnce) {
  StartGame([](UserInfo& user) {
    // Offer One's record is dated 86400 seconds back, which is one day. With that, the return from
    // the fight starts offer Two, whose button was still hidden before.
    user.FlashSaleSaveData().Set(
        StoreHelper::GetFlashSaleOnePack().id,
        FlashSaleData(TimeManager::NowInSeconds() - 86400, true, FlashSalePackType::Unique, false));
  });
  EXPECT_FALSE(Shown(Page()->flashSaleTwoButton));
  BattleAndReturn(100);
  Pass(std::chrono::seconds(1));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"RuneFlashSaleTwoPopup"});
  EXPECT_TRUE(Shown(Page()->flashSaleTwoButton)) << "not only at the next reload";
}

TEST_F(BattleTabTest, BeforeTimelineThreeTheEventButtonHidesAndTheEventIsResetOnEveryReload) {
  StartGame([](UserInfo& user) { user.CurrentTimeLine = 2; });
  EXPECT_FALSE(Shown(Page()->monsterEventButton));
  // A leftover quest makes the reset visible. Without it the list could be empty from the start
  // and the check after the reload would prove nothing.
  Player::CurrentUserEvent().CurrentQuests.push_back(QuestData());
  Page()->ReloadUI();
  EXPECT_TRUE(Player::CurrentUserEvent().CurrentQuests.empty());
  EXPECT_FALSE(Shown(Page()->monsterEventButton));
}

}  // namespace
