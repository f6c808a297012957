/*
 * Checks the event home screen: its tabs and arrows, its listeners and the conversion of battle
 * coins. The battle page credits the coins as soon as it is shown, then plays a black cover and
 * sends icons flying as a separate effect. The tests therefore read the balances right after a
 * refresh and sample the cover at chosen times. Those times are cumulative, so changing one wait
 * shifts the later samples.
 */
#include <gtest/gtest.h>

#include "MonsterEventScreens.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "widgets/Common/BattleCoinConversion.h"

namespace modes_test {
namespace {

class MonsterHomeSceneTest : public MonsterEventTest {
 protected:
  // 1 is a fully black cover, 0 a clear page.
  float CoverAlpha() const { return EventBattlePage()->blackCanvas->color.a; }
  // Counts the icons waiting unused in the shared displayer, so a drop shows how many are in
  // flight.
  int IdleIcons() const { return ResourceVisualDisplayer::Instance()->IdleIcons(); }
  // The battle page refreshed by the bar, as on the way back from a battle.
  void RefreshBattlePage() {
    // Goes by way of the upgrade page so that the battle page is opened anew, which is what
    // triggers the conversion.
    ShowEventTab(MonsterHomeScene::UpgradeTabIndex);
    ShowEventTab(MonsterHomeScene::BattleTabIndex);
  }
};

TEST_F(MonsterHomeSceneTest, TheBattlePageOpensFirstItsArrowsFollowTheAgesAndTheBarFollowsTheState) {
  StartInEvent(1, [](UserInfo&, UserInfoEvent& event) {
    event.HighestEnemyAgeIndex = 3;
    event.curEnemyAgeIndex = 1;
  });
  EnterEvent();
  MonsterHomeScene* home = EventHome();
  MonsterBattleTab* page = EventBattlePage();
  EXPECT_EQ(home->CurrentTabIndex(), MonsterHomeScene::BattleTabIndex);
  EXPECT_TRUE(Shown(page));
  EXPECT_TRUE(home->battleTab->toggle->isOn());
  EXPECT_TRUE(Shown(home->entityContainer));
  EXPECT_EQ(home->titleText->text, "Battle");
  EXPECT_FALSE(Shown(page->previousEnemyStateBtn));
  EXPECT_TRUE(Shown(page->nextEnemyStateBtn));
  // Two taps lead from age 1 to 3, the highest reached. The arrows are hidden at the ends: no
  // previous at 1, no next at 3.
  ASSERT_TRUE(Tap(page->nextEnemyStateBtn.Get()));
  ASSERT_TRUE(Tap(page->nextEnemyStateBtn.Get()));
  EXPECT_EQ(Event().curEnemyAgeIndex, 3);
  EXPECT_TRUE(Shown(page->previousEnemyStateBtn));
  EXPECT_FALSE(Shown(page->nextEnemyStateBtn));

  // Sets the state directly, without a battle, to show that the bar reacts to the state alone.
  GameServices::Instance().SetGameState(GameState::Monster);
  EXPECT_FALSE(Shown(home->tabController));
  GameServices::Instance().SetGameState(GameState::Lobby);
  EXPECT_TRUE(Shown(home->tabController));

  ShowEventTab(MonsterHomeScene::UpgradeTabIndex);
  EXPECT_EQ(home->CurrentTabIndex(), MonsterHomeScene::UpgradeTabIndex);
  EXPECT_FALSE(Shown(home->entityContainer));
}

TEST_F(MonsterHomeSceneTest, EveryEntryListensOnceAndTheLockedControlsSaySo) {
  StartInEvent();
  // The second round is the real check: a listener left behind by the first visit would make the
  // count 2.
  for (int entry = 0; entry < 2; ++entry) {
    EnterEvent();
    EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NT::ChangeBackgroundImage), 1) << entry;
    EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NT::UpdateTitleUI), 1) << entry;
    ExitEvent();
  }
  EnterEvent();
  EventHome()->PushLockNotification();
  engine.Step();
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Not unlocked yet"});
  // Waits for the first toast to disappear, so the next list holds the second message alone.
  Pass(Seconds(5));
  EventHome()->PushAvailableStatus();
  engine.Step();
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Not available yet"});
}

TEST_F(MonsterHomeSceneTest, BattleCoinsTurnIntoMonsterCoinsOnceBehindTheBlackCover) {
  StartInEvent();
  EnterEvent();
  Pass(Seconds(1.1));  // the page's first fade is over
  User().SetResource(ResourceID::MonsterCoin, 100);
  User().SetResource(ResourceID::CoinInGame, 250);
  // Taken before the refresh, as the shared displayer may hold other icons.
  const int idle = IdleIcons();
  RefreshBattlePage();
  // Credited at once: whatever happens during the cover pays nothing more.
  EXPECT_EQ(Balance(ResourceID::MonsterCoin), 350);
  EXPECT_EQ(Balance(ResourceID::CoinInGame), 0);
  // The cover is fully black at 0.45 s, fading at 0.65 s and clear at 0.8 s, counted from the
  // first refresh.
  Pass(Seconds(0.45));
  EXPECT_FLOAT_EQ(CoverAlpha(), 1);
  // A second refresh under the cover must neither credit again nor restart the fade, otherwise the
  // samples below would still read black.
  RefreshBattlePage();
  Pass(Seconds(0.2));
  EXPECT_GT(CoverAlpha(), 0);
  EXPECT_LT(CoverAlpha(), 1);
  EXPECT_EQ(IdleIcons(), idle);
  Pass(Seconds(0.15));
  EXPECT_FLOAT_EQ(CoverAlpha(), 0);
  // The icons leave once the cover is clear. None had left at 0.65 s, and their flight adds
  // nothing to the 350 already credited.
  EXPECT_EQ(IdleIcons(), idle - BattleCoinConversion::FlyingIcons);
  EXPECT_EQ(Balance(ResourceID::MonsterCoin), 350);

  // Leaving for the home screen during the cover: the home battle page finds no battle coins to credit.
  const std::int64_t coins = Balance(ResourceID::Coin);
  User().SetResource(ResourceID::CoinInGame, 40);
  RefreshBattlePage();
  Pass(Seconds(0.2));
  // Exits 0.2 s into the cover. The 40 coins were credited at the refresh, 350 + 40 = 390, so
  // nothing is lost by leaving, and the home page must not turn them into ordinary coins as well.
  ExitEvent();
  Pass(Seconds(1));
  EXPECT_EQ(Balance(ResourceID::MonsterCoin), 390);
  EXPECT_EQ(Balance(ResourceID::Coin), coins);
}

}  // namespace
}  // namespace modes_test
