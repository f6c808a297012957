/*
 * Runs the real home screen with stubbed battle and popup screens and checks its tabs, title,
 * tracking, listeners, popups and reward counters. A test starts the game, usually with a callback
 * that prepares the player, then drives the screen by tapping tabs, posting notifications or
 * pushing a battle over it and coming back. Results are read from the screen itself, the tracked
 * analytics events and the user data. The notification hub and the battle services are singletons,
 * so tests take baselines before acting and remove the listeners they add by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/GameServices/GameServices.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Time.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "rules/Stat/StatHelper.h"

namespace {

// Subjects for which the home screen holds exactly one listener while it is visible and none while
// it is covered. The listener test pairs them by index with the counts it took while the screen
// was hidden.
constexpr std::array<std::string_view, 8> ShownListeners = {
    NT::GameStateChanged, NT::UpdateTitleUI,      NT::ChangeBackgroundImage, NT::SkipTimelineEvent,
    NT::ChangeToShopTab,  NT::ChangeToUpgradeTab, NT::ChangeToGachaTab,      NT::InterstitialShowed};

class HomeSceneTest : public fixtures::ScreenTest {
 protected:
  // With the battle screen stubbed, pushing it covers the home screen without running a fight, and
  // the two popups a return can open are checked by name alone.
  HomeSceneTest() { StubPopups({"BattleScene", SceneName::SkipTimelinePopup, SceneName::RemoveAdsPack}); }

  // The index follows the bar's order: 0 dungeon, 1 upgrade, 2 battle, 3 gacha, 4 store. It is not
  // range-checked here.
  engine::Toggle* Tab(int index) const {
    return Home()->tabController->Toggles()[static_cast<std::size_t>(index)]->toggle.Get();
  }
  // A battle pushed over the home screen, then the battle screen opening the home screen again.
  void GoToBattleAndBack() {
    root->PushScreen("BattleScene");
    root->ShowScreen(std::string(SceneName::HomeScene));
  }
  // Reads the second parameter of each click, because the events are logged as category, name, id.
  // An event with fewer parameters, or with a name that is not a string, throws and fails the
  // test.
  std::vector<std::string> ClickNames() const {
    std::vector<std::string> names;
    for (const auto& event : Events("button_click"))
      names.push_back(std::get<std::string>(event.parameters.at(1).value));
    return names;
  }
};

TEST_F(HomeSceneTest, TheStartUpLandsOnTheBattlePageAndTracksItOnce) {
  StartGame();
  HomeScene* home = Home();
  std::vector<std::string> views;
  for (const auto& button : home->tabController->Toggles()) views.push_back(button->viewName);
  EXPECT_EQ(views, (std::vector<std::string>{"DungeonTab", "UpgradeTab", "BattleTab", "GachaTab", "StoreTab"}));
  EXPECT_EQ(home->CurrentTabIndex(), 2);
  EXPECT_TRUE(home->tabController->Toggles()[2]->cacheView->activeSelf());
  EXPECT_TRUE(home->entityContainer->gameObject()->activeSelf());
  // The battle services must point at the container of this very screen, so the two raw pointers
  // are compared.
  EXPECT_EQ(GameServices::Instance().EntityContainer.Get(), home->entityContainer.Get());
  EXPECT_EQ(home->titleText->text, "Battle");
  // The first show selects nothing itself; the bar's own start selects the battle page, once.
  const auto clicks = Events("button_click");
  // Fatal on purpose: the next check indexes the first click.
  ASSERT_EQ(clicks.size(), 1u);
  // The comparison covers the order of the parameters and the type each value holds, hence the
  // explicit string and 64-bit integer.
  EXPECT_EQ(clicks[0].parameters,
            (std::vector<sdk::AnalyticsParameter>{
                {"category", std::string("main_menu")}, {"name", std::string("battle")}, {"id", std::int64_t{0}}}));
  EXPECT_TRUE(User().ClickedTab.empty());
  ASSERT_NE(engine::Camera::main(), nullptr);
  // The expected size works out to 9.6: 1920 / 1080 is about 1.778, times 5.4.
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 1920.0f / 1080.0f * 5.4f);
}

TEST_F(HomeSceneTest, EachPageIsRecordedOnceAndTrackedByItsNameTheBattlePageNeverRecorded) {
  StartGame([](UserInfo& user) {
    user.BattleCount = 3;      // the store's lock is lifted
    user.CurrentTimeLine = 2;  // and the dungeons' lock
  });
  // Each round visits every page and ends on the battle page. The second round shows which records
  // are made once and which are made on each tap.
  for (int round = 0; round < 2; ++round)
    for (int tab : {0, 1, 3, 4, 2}) ASSERT_TRUE(Tap(Tab(tab)));
  // The upgrade page's enhance page records itself (3) and the gacha page its hero page (14) as they reload, before
  // the home screen records the page.
  EXPECT_EQ(User().ClickedTab, (std::vector<int>{1, 3, 2, 14, 12, 6}));
  // Clicks are tracked every time, unlike the recorded pages: one from the start-up plus two
  // rounds of five make eleven.
  EXPECT_EQ(ClickNames(), (std::vector<std::string>{"battle", "dungeon", "upgrade", "card", "shop", "battle", "dungeon",
                                                    "upgrade", "card", "shop", "battle"}));
  EXPECT_EQ(Home()->CurrentTabIndex(), 2);
  Tap(Tab(0));
  EXPECT_FALSE(Home()->entityContainer->gameObject()->activeSelf());
  EXPECT_EQ(Home()->CurrentTabIndex(), 0);
}

TEST_F(HomeSceneTest, BackFromABattleOnTheBattlePageReloadsItBeforeTheRedDotsAndThePopups) {
  StartGame([](UserInfo& user) {
    user.TalentData.Set(12, TalentNodeData(0, 0));  // the skip-timeline talent
    user.HighestEnemyAgeIndex = 2;
    user.curEnemyAgeIndex = 2;
  });
  // The home screen is covered before the win and the popup flag are set, so it is the return that
  // acts on them and not the start-up.
  root->PushScreen("BattleScene");
  GameServices::Instance().isWin = true;
  User().PopupRemoveAds = true;
  // The talent was written straight into the user data, so stats cached earlier are dropped before
  // the return.
  StatHelper::ResetCache();

  std::vector<std::string> order;
  // Its address, together with that of the order list, identifies the title listener. The removal
  // at the end passes an empty callback with the same two addresses.
  int tag = 0;
  auto& hub = NotificationCenter::Instance();
  hub.Add(NT::UpdateTitleUI, UpdateDelegator(&order, &tag, [&] { order.push_back("page"); }));
  const std::array<BadgeType, 4> channels{BadgeType::Upgrade, BadgeType::Dungeon, BadgeType::Gacha, BadgeType::Store};
  // Builds a fresh but matching delegator on each call, so the same helper serves both adding and
  // removing. The type is captured by value because the parameter is gone once the helper returns.
  // Each entry also notes how many popups are open at that moment.
  auto badge = [&](BadgeType type) {
    return DelegatorBadge(&order, &channels, [&, type](int) {
      order.push_back("badge " + std::to_string(static_cast<int>(type)) + " popups " +
                      std::to_string(root->OpenPopups().size()));
    });
  };
  for (BadgeType type : channels) hub.AddBadge(type, badge(type));
  root->ShowScreen(std::string(SceneName::HomeScene));
  // The page reload comes first, then the four red dots. A count of 0 in each badge entry proves
  // that no popup was open yet when the dots were refreshed.
  EXPECT_EQ(order, (std::vector<std::string>{"page", "badge 2 popups 0", "badge 1 popups 0", "badge 12 popups 0",
                                             "badge 6 popups 0"}));
  EXPECT_EQ(OpenPopupNames(), (std::vector<std::string>{"SkipTimelinePopup", "RemoveAdsPack"}));
  // Showing the popup uses up the flag, which is why the second return below opens just the
  // skip-timeline popup.
  EXPECT_FALSE(User().PopupRemoveAds);

  GoToBattleAndBack();
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"SkipTimelinePopup"});  // once per setting of the flag
  // The callbacks hold references to locals of this test while the hub outlives it, so they have
  // to be removed before the function returns.
  hub.Remove(NT::UpdateTitleUI, UpdateDelegator(&order, &tag, [] {}));
  for (BadgeType type : channels) hub.RemoveBadge(type, badge(type));
}

TEST_F(HomeSceneTest, ReturningToAnotherPageSelectsNothingAgain) {
  StartGame([](UserInfo& user) { user.BattleCount = 3; });  // the store's lock is lifted
  Tap(Tab(4));
  // Taken after the tap on the store, so a repeated selection on the way back would show up as an
  // extra click.
  const std::size_t clicks = Events("button_click").size();
  GoToBattleAndBack();
  EXPECT_EQ(Events("button_click").size(), clicks);
  EXPECT_EQ(Home()->tabController->SelectedTabBtnIndex(), 4);
}

TEST_F(HomeSceneTest, ListenersFollowVisibilityOverManyShows) {
  StartGame();
  auto& hub = NotificationCenter::Instance();
  root->PushScreen("BattleScene");
  std::vector<int> hidden;
  // Other objects may listen to the same subjects, so the count with the screen covered is the
  // baseline and the checks below are relative to it.
  for (std::string_view key : ShownListeners) hidden.push_back(hub.ListenerCount(key));
  // Four returns in a row: a listener added on each show without a matching removal would leave
  // more than one above the baseline.
  for (int i = 0; i < 4; ++i) GoToBattleAndBack();
  for (std::size_t i = 0; i < ShownListeners.size(); ++i)
    EXPECT_EQ(hub.ListenerCount(ShownListeners[i]), hidden[i] + 1) << ShownListeners[i];
  root->PushScreen("BattleScene");
  for (std::size_t i = 0; i < ShownListeners.size(); ++i)
    EXPECT_EQ(hub.ListenerCount(ShownListeners[i]), hidden[i]) << ShownListeners[i];

  const std::size_t clicks = Events("button_click").size();
  // The click count stands for the tab change here: selecting the store would have tracked one.
  hub.Post(NT::ChangeToShopTab);  // hidden: nothing happens
  EXPECT_EQ(Events("button_click").size(), clicks);
}

// Runs the preload check once per timeline number, on a player whose timeline is set before the
// rows are read.
class HomeSkillPreloadTest : public fixtures::ScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(HomeSkillPreloadTest, StartsOnlyAfterTheSecondTimeline) {
  const int timeline = GetParam();
  StartGame([timeline](UserInfo& user) { user.CurrentTimeLine = timeline; });
  // The rows are not there at once, so a few frames pass first. The gacha page is not opened,
  // which means that any rows found come from the preload.
  engine.StepFrames(5);
  const auto& rows = Home()->gachaTabUI->skillTab->_skillConfigItemsDictionary;
  if (timeline <= 2) {
    EXPECT_TRUE(rows.empty());
  } else {
    // The key order is compared too, not just the set of skills.
    EXPECT_EQ(rows.Keys(),
              (std::vector<SkillType>{SkillType::Freeze, SkillType::Meteor, SkillType::Morale, SkillType::Buff,
                                      SkillType::Decoy, SkillType::Recover, SkillType::Push, SkillType::Shock}));
  }
}

// 1 and 2 lie on the side without a preload, and 3 is the first value past the limit.
INSTANTIATE_TEST_SUITE_P(Timelines, HomeSkillPreloadTest, ::testing::Values(1, 2, 3));

TEST_F(HomeSceneTest, TheBarShowsOnlyInTheLobbyAndTheShowResetsTheTimeScale) {
  StartGame();
  GameServices::Instance().SetGameState(GameState::Battle);
  EXPECT_FALSE(Home()->tabController->gameObject()->activeSelf());
  GameServices::Instance().SetGameState(GameState::Lobby);
  EXPECT_TRUE(Home()->tabController->gameObject()->activeSelf());

  root->PushScreen("BattleScene");
  // A speed that differs from the normal one, so that the reset by the show can be seen.
  engine::Time::SetTimeScale(1.5f);
  root->ShowScreen(std::string(SceneName::HomeScene));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HomeSceneTest, ChangeToUpgradeTabOpensTheUpgradePageAndCompletesItsTutorialStep) {
  StartGame();
  // Created before the post, so that it is there to count the step's own notification.
  fixtures::PostCounter deActive("de_active_FirstUpgradeTab");
  NotificationCenter::Instance().Post(NT::ChangeToUpgradeTab);
  EXPECT_EQ(Home()->tabController->SelectedTabBtnIndex(), 1);
  EXPECT_EQ(Home()->CurrentTabIndex(), 1);
  EXPECT_EQ(deActive.count, 1);
  EXPECT_TRUE(User().Tutorial.IsComplete(SoftTutorialType::FirstUpgradeTab));

  NotificationCenter::Instance().Post(NT::ChangeToShopTab);
  EXPECT_EQ(Home()->CurrentTabIndex(), 4);
  NotificationCenter::Instance().Post(NT::ChangeToGachaTab);
  EXPECT_EQ(Home()->CurrentTabIndex(), 3);
}

TEST_F(HomeSceneTest, PagesSetTheTitleAndALockedControlTellsThePlayer) {
  StartGame();
  NotificationCenter::Instance().Post(NT::UpdateTitleUI, Hashtable{{HashTableData::TitleText, "Shop"}});
  EXPECT_EQ(Home()->titleText->text, "Shop");
  // A title that is not a string clears the text instead of keeping "Shop" or showing the number.
  NotificationCenter::Instance().Post(NT::UpdateTitleUI, Hashtable{{HashTableData::TitleText, 5}});
  EXPECT_EQ(Home()->titleText->text, "");

  Home()->PushLockNotify();
  EXPECT_EQ(SoundsPlaying(SoundName::BUTTON_CLICK), 1);
  // The click sound plays at once, but the toast needs a frame before its text can be read.
  engine.Step();
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Not unlocked yet"});
}

TEST_F(HomeSceneTest, ABackgroundChangeLoadsTheAgeBackground) {
  StartGame();
  // Emptied first, so a sprite found afterwards can only come from the load that the post started.
  Home()->spriteRenderer->sprite = engine::Sprite();
  NotificationCenter::Instance().Post(NT::ChangeBackgroundImage);
  engine.StepFrames(5);
  EXPECT_TRUE(Home()->spriteRenderer->sprite);
}

TEST_F(HomeSceneTest, RewardIconsFlyToTheCoinCounterWhichCountsUpFromTheBalanceBefore) {
  StartGame([](UserInfo& user) { user.SetResource(ResourceID::Coin, 100); });
  Pass(std::chrono::seconds(1));  // the counter's own count-up from 0 ends
  UIResource* coins = Home()->coinCounter.Get();
  EXPECT_EQ(coins->numLb->text, "100");
  // The balance is 150 from here on, while the label still reads 100. The old balance is handed to
  // the display below as the value to count up from.
  User().AddResource(ResourceID::Coin, 50, false);
  ResourceVisualDisplayer::Instance()->ShowVisualResources({ResourceID::Coin, 10}, engine::Vector3::zero(), 0.2f, 100);
  EXPECT_EQ(coins->numLb->text, "100");
  bool countedUp = false;  // seen between the two balances once the first icon landed
  // Samples the label after every frame. The text has to be a plain number, since std::stol throws
  // on text without leading digits.
  for (int frame = 0; frame < 180; ++frame) {
    Pass(std::chrono::duration<double>(engine::Engine::kDefaultDelta));
    const long shown = std::stol(coins->numLb->text);
    // Both limits are excluded, so a label that jumps straight from 100 to 150 fails the test.
    countedUp = countedUp || (shown > 100 && shown < 150);
  }
  EXPECT_TRUE(countedUp);
  EXPECT_EQ(coins->numLb->text, "150");
  // Either message would mean that the icons lacked a camera or a counter to fly to, even if the
  // final number is right.
  EXPECT_FALSE(log.Contains("Camera null"));
  EXPECT_FALSE(log.Contains("No counter to fly reward icons to"));
}

}  // namespace
