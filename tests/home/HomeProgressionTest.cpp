/*
 * Checks what progress opens on the home screen: the store and dungeon tabs with the locks lying
 * over them, and the offer to skip a timeline. The locks are driven by the user's battle count and
 * timeline and by a remote setting, and they look at these again when their objects are switched
 * on. The skip test seeds a won game, takes the offer and follows the reward, the travel and the
 * change of page.
 */
#include <gtest/gtest.h>

#include "battle/GameServices/GameServices.h"
#include "engine/ui/EventSystem.h"
#include "fixtures/ScreenFixture.h"
#include "home/Locks/LockFeatureBattleCount.h"
#include "home/Locks/LockFeatureTimeline.h"
#include "popups/Timeline/SkipTimelinePopup.h"
#include "rules/Stat/StatHelper.h"

namespace {

class HomeProgressionTest : public fixtures::ScreenTest {
 protected:
  UITabBtn* TabButton(int index) const {
    return Home()->tabController->Toggles()[static_cast<std::size_t>(index)].Get();
  }
  template <class Lock>
  Lock* LockOf(int index) const {
    // Inactive children are searched too, so a lock that has already switched itself off is still
    // found.
    return TabButton(index)->gameObject()->template GetComponentInChildren<Lock>(true);
  }
};

TEST_F(HomeProgressionTest, TheStoreWaitsForBattlesAndTheDungeonsForTheSecondTimeline) {
  // Two battles is one short of the three that open the store.
  StartGame([](UserInfo& user) { user.BattleCount = 2; });
  auto* store = LockOf<LockFeatureBattleCount>(HomeScene::StoreTabIndex);
  EXPECT_TRUE(store->gameObject()->activeSelf());
  EXPECT_FALSE(TabButton(HomeScene::StoreTabIndex)->toggle->interactable);
  EXPECT_FALSE(Tap(TabButton(HomeScene::StoreTabIndex)->toggle.Get()));
  auto* dungeon = LockOf<LockFeatureTimeline>(HomeScene::DungeonTabIndex);
  EXPECT_TRUE(dungeon->gameObject()->activeSelf());
  EXPECT_EQ(dungeon->timelineText->text, "Timeline 2");
  // Each lock lies over its tab. The store's plain overlay passes the tap to the tab under it, disabled; the
  // dungeons' lock is a button: a tap on the dungeon tab lands on it, and it only says so.
  EXPECT_TRUE(engine::EventSystem::CanReceiveTap(TabButton(HomeScene::StoreTabIndex)->gameObject()));
  EXPECT_FALSE(engine::EventSystem::CanReceiveTap(TabButton(HomeScene::DungeonTabIndex)->gameObject()));
  EXPECT_TRUE(engine::EventSystem::CanReceiveTap(dungeon->gameObject()));
  EXPECT_TRUE(engine::EventSystem::CanReceiveTap(TabButton(HomeScene::UpgradeTabIndex)->gameObject()));
  EXPECT_FALSE(Tap(TabButton(HomeScene::DungeonTabIndex)->toggle.Get()));
  // The refused tap still reached the lock, whose message is read after one frame.
  engine.Step();
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Not unlocked yet"});
  EXPECT_FALSE(TabButton(HomeScene::DungeonTabIndex)->toggle->isOn());
  EXPECT_TRUE(TabButton(HomeScene::BattleTabIndex)->toggle->isOn()) << "the battle page stays";

  // Shown again after the third battle and the travel: both open.
  User().BattleCount = 3;
  User().CurrentTimeLine = 2;
  // Changing the user data alone does not open the tabs. Switching each lock off and on makes it
  // check again, and a lock whose condition is met then switches itself off.
  for (engine::Component* lock : std::vector<engine::Component*>{store, dungeon}) {
    lock->gameObject()->SetActive(false);
    lock->gameObject()->SetActive(true);
  }
  EXPECT_FALSE(store->gameObject()->activeSelf());
  EXPECT_TRUE(TabButton(HomeScene::StoreTabIndex)->toggle->interactable);
  EXPECT_FALSE(dungeon->gameObject()->activeSelf());
  EXPECT_TRUE(Tap(TabButton(HomeScene::DungeonTabIndex)->toggle.Get()));
  EXPECT_TRUE(TabButton(HomeScene::DungeonTabIndex)->toggle->isOn());
}

TEST_F(HomeProgressionTest, TheRemoteShopSwitchOpensTheStoreFromTheStart) {
  engine::Application::Current().version = "2.0.0";
  // The remote value is written before StartGame, so it is there when the game fetches it. It
  // equals the application version set above, which is the case that opens the store.
  dir.Write(sdk::SimRemoteConfig::FileName, R"({"version_show_shop": "2.0.0"})");
  StartGame();
  Pass(Seconds(0.5));  // the fetch is activated
  // No battle count was seeded in this test, so it is the remote setting that opens the store.
  auto* store = LockOf<LockFeatureBattleCount>(HomeScene::StoreTabIndex);
  store->gameObject()->SetActive(false);  // the home screen shown again
  store->gameObject()->SetActive(true);
  EXPECT_FALSE(store->gameObject()->activeSelf());
  EXPECT_TRUE(Tap(TabButton(HomeScene::StoreTabIndex)->toggle.Get()));
}

TEST_F(HomeProgressionTest, ASkipOfferedOnTheHomeScreenTravelsOncePaysOnceAndOpensTheUpgradePage) {
  StartGame([](UserInfo& user) {
    user.TalentData.Set(12, TalentNodeData(0, 1));  // the timeline-skip talent
    // The talent was written directly into the user data, so the cached stats are dropped for it
    // to count when the offer is decided.
    StatHelper::ResetCache();
    GameServices::Instance().isWin = true;
    user.HighestEnemyAgeIndex = 2;
    user.curEnemyAgeIndex = 2;
  });
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"SkipTimelinePopup"});
  auto* skip = root->Find<SkipTimelinePopup>(std::string(SceneName::SkipTimelinePopup));
  // Ages 1 to 4 of timeline 1: 4 x (10 gems, 40 essence); only the essence is listed.
  EXPECT_EQ(skip->rewardText->text, "Reward: 160 <size=160%><sprite index=7></size>");
  // Read while the popup is open and before the tap, so the differences below are the reward
  // alone: 4 x 10 = 40 gems and 4 x 40 = 160 essence.
  const std::int64_t gems = User().GetResource(ResourceID::Gem);
  const std::int64_t essence = User().GetResource(ResourceID::Essence);
  ASSERT_TRUE(Tap(skip->skipButton.Get()));
  // A second tap straight after the first. Its result is ignored, because what matters is its
  // effect: the timeline stays 2 instead of 3 and the reward is not doubled.
  Tap(skip->skipButton.Get());
  EXPECT_EQ(User().CurrentTimeLine, 2);
  EXPECT_EQ(User().GetResource(ResourceID::Gem), gems + 40);
  EXPECT_EQ(User().GetResource(ResourceID::Essence), essence + 160);
  Pass(Seconds(2.9));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"StateInfoPopup"});
  EXPECT_EQ(Home()->CurrentTabIndex(), HomeScene::UpgradeTabIndex);
  EXPECT_EQ(User().CurrentTimeLine, 2);
}

}  // namespace
