/*
 * Opens the double-coins, pause and suggestion popups in a simulated game, clicks their buttons
 * and checks what changes around them: coins, battle state, ad counts and posted notifications. A
 * test prepares the player's data first, shows the popup, notes the counters it will compare and
 * then clicks. An ad's effects need a few stepped frames after the click, while the pause and
 * suggestion buttons have done their work when the click returns.
 */
#include <gtest/gtest.h>

#include "ModesWorld.h"
#include "core/Data/DataForTips.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "modes/Popups/DoubleGoldPopup.h"
#include "modes/Popups/PausePopup.h"
#include "modes/Popups/StuckSuggest.h"
#include "rules/Stat/StatHelper.h"
#include "services/Tracking/FirebaseManager.h"

namespace modes_test {
namespace {

const std::string DoubleGold(SceneName::DoubleGoldPopup);
const std::string Pause(SceneName::PausePopup);
const std::string Suggest(SceneName::StuckSuggest);

class DoubleGoldTest : public ::testing::Test {
 protected:
  DoubleGoldTest() { world.Services().PreGameState = GameState::Battle; }
  // Sets the balance back to 150 before the popup shows, so a case that follows a doubled one
  // starts from the same coins. The cast gives null if no DoubleGoldPopup comes back.
  DoubleGoldPopup* Open(DataForTips tips) {
    world.User().SetResource(ResourceID::CoinInGame, coins);
    return dynamic_cast<DoubleGoldPopup*>(world.scenes->ShowPopup(DoubleGold, tips));
  }
  std::int64_t Coins() { return world.User().GetResource(ResourceID::CoinInGame); }

  ModesWorld world;
  std::int64_t coins = 150;
};

TEST_F(DoubleGoldTest, TheAdMultipliesTheCoinsOfTheBattleOnce) {
  struct Case {
    // The boost adds to a factor of 2: 150 x 2 = 300 without it, 150 x 2.5 = 375 with 0.5. The
    // case without a boost has to come first, because a bonus once set stays in the world both
    // cases share.
    float adBoost;
    const char* multiplier;
    std::int64_t after;
  };
  for (Case c : {Case{0, "2", 300}, Case{0.5f, "2.5", 375}}) {
    if (c.adBoost > 0) world.User().IAPBonus.Set(StatType::AdBoost, c.adBoost);
    // Drops cached stats so that the popup works with the bonus written just above.
    StatHelper::ResetCache();
    DoubleGoldPopup* popup = Open({false, 1, 1, 3});
    EXPECT_NE(popup->description->text.find(c.multiplier), std::string::npos) << popup->description->text;
    EXPECT_EQ(popup->coinText->text, "<size=170%><sprite index=0></size>150");
    const int banners = world.ads->bannerShows;
    ASSERT_TRUE(popup->doubleCollectButton->Click());
    world.Step(3);
    EXPECT_EQ(Coins(), c.after);
    EXPECT_EQ(world.ads->bannerShows, banners + 1);
    EXPECT_TRUE(popup->isRewarded());
    EXPECT_FALSE(world.scenes->IsPopupOpen(DoubleGold));
  }
}

TEST_F(DoubleGoldTest, AnAdEndingAfterTheQuietCloseMultipliesByOne) {
  DoubleGoldPopup* popup = Open({true, 2, 1, 4});
  ASSERT_TRUE(popup->doubleCollectButton->Click());
  // The ad has been started but no frame has run since, so the popup closes with the ad still
  // pending. Its end during the next three frames must leave the 150 coins alone.
  popup->ClosePopup();
  EXPECT_FALSE(world.scenes->IsPopupOpen(DoubleGold));
  world.Step(3);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(DoubleGoldTest, TheTipFollowsTheBattleAndOnlyTheCampaignShowsOne) {
  DoubleGoldPopup* popup = Open({false, 1, 1, 3});
  EXPECT_EQ(popup->tips->text, "Spend your coins on upgrades: more food means more units.");
  EXPECT_EQ(popup->popupTitle->text, "Coins earned");
  world.scenes->Close(true);
  popup = Open({true, 2, 1, 5});
  EXPECT_EQ(popup->tips->text, "Victory! Evolve to the next age to get stronger units.");
  world.scenes->Close(true);
  world.Services().PreGameState = GameState::Monster;
  // Bypasses Open and passes no tips, so the 150 in the coin text is the balance set by the Open
  // before it.
  popup = dynamic_cast<DoubleGoldPopup*>(world.scenes->ShowPopup(DoubleGold));
  EXPECT_EQ(popup->tips->text, "");
  EXPECT_EQ(popup->popupTitle->text, "Monster coins earned");
  EXPECT_EQ(popup->coinText->text, "<size=170%><sprite index=8></size>150");
}

TEST(DoubleGoldInterstitialTest, ClosingWithoutTheAdShowsTheInterstitialOnlyWhenTheGateAllowsThenTheBanner) {
  using End = sdk::SimAdsSdk::InterstitialEnd;
  struct Case {
    const char* name;
    bool gateOpen;
    End end;
    bool removeAdsOffer;
    int banners;
  };
  // An interstitial that fails to display still counts as a placement and still gives way to the
  // banner; only the remove-ads offer needs it to have been shown.
  for (Case c : {Case{"gate closed", false, End::Shown, false, 0}, Case{"shown", true, End::Shown, true, 1},
                 Case{"display failed", true, End::DisplayFailed, false, 1}}) {
    ModesWorld world;
    world.ads->interstitialEnd = c.end;
    world.User().BattleCount = 3;
    if (c.gateOpen) {
      // The gate opens through fetched configuration, so the file must exist before the fetch and
      // the fetch must finish before the click. The closed case has the same battle count but no
      // file.
      world.dataDir.Write("RemoteConfig.json",
                          R"({"interstitial": {"enable": true, "deltaTime": 0, "afterBattle": 2}})");
      auto fetch = FirebaseManager::Instance()->FetchData();
      ASSERT_TRUE(world.engine.StepUntil([&] { return fetch.IsCompleted(); }, 60)) << c.name;
    }
    world.Services().PreGameState = GameState::Battle;
    world.User().SetResource(ResourceID::CoinInGame, 150);
    auto* popup = dynamic_cast<DoubleGoldPopup*>(world.scenes->ShowPopup(DoubleGold, DataForTips{true, 2, 1, 3}));
    const int banners = world.ads->bannerShows;
    ASSERT_TRUE(popup->closeButton->Click()) << c.name;
    world.Step(3);
    EXPECT_FALSE(world.scenes->IsPopupOpen(DoubleGold)) << c.name;
    EXPECT_EQ(world.ads->shownInterstitialPlacements,
              c.gateOpen ? std::vector<std::string>{"end_battle"} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(world.User().PopupRemoveAds, c.removeAdsOffer) << c.name;
    EXPECT_EQ(world.ads->bannerShows, banners + c.banners) << c.name;
    EXPECT_EQ(world.User().GetResource(ResourceID::CoinInGame), 150) << c.name;
  }
}

class PausePopupTest : public ::testing::Test {
 protected:
  PausePopupTest() {
    world.User().HighestEnemyAgeIndex = 2;  // the pause button shows from the third age step on
    screen = world.StartBattle();
  }
  PausePopup* OpenPause() {
    EXPECT_TRUE(screen->pauseButton->Click());
    return world.Popup<PausePopup>(Pause.c_str());
  }

  ModesWorld world;
  BattleScene* screen = nullptr;
};

TEST_F(PausePopupTest, GivingUpKillsThePlayersBaseAsAnOrdinaryLoss) {
  PausePopup* pause = OpenPause();
  ASSERT_NE(pause, nullptr);
  const int losses = world.User().Tracking.LoseBattleCount;
  // No frame is stepped before the checks: the click itself closes the popup, fells the base and
  // records the loss.
  ASSERT_TRUE(pause->endBattleButton->Click());
  EXPECT_FALSE(world.scenes->IsPopupOpen(Pause));
  EXPECT_EQ(world.Services().gameState(), GameState::EndGame);
  EXPECT_FALSE(world.Services().isWin);
  EXPECT_LE(world.Services().playerTower->CurrentHp, 0);
  EXPECT_EQ(world.User().Tracking.LoseBattleCount, losses + 1);
}

TEST_F(PausePopupTest, ADecidedBattleClosesThePopupAtTheNextFrameAndGivingUpNoLongerKills) {
  PausePopup* pause = OpenPause();
  world.SetState(GameState::EndGame);  // the enemy base has just fallen
  const float hp = world.Services().playerTower->CurrentHp;
  // A tap that comes before the popup's next frame closes it without touching the base.
  ASSERT_TRUE(pause->endBattleButton->Click());
  EXPECT_FLOAT_EQ(world.Services().playerTower->CurrentHp, hp);

  // The popup still opens in a decided battle; its own next frame closes it and disables both
  // buttons. They are read after the close, so closing must not destroy the popup.
  pause = OpenPause();
  ASSERT_TRUE(world.scenes->IsPopupOpen(Pause));
  world.Step();
  EXPECT_FALSE(world.scenes->IsPopupOpen(Pause));
  EXPECT_FALSE(pause->endBattleButton->interactable);
  EXPECT_FALSE(pause->closeButton->interactable);
  EXPECT_FLOAT_EQ(world.Services().playerTower->CurrentHp, hp);
}

TEST(StuckSuggestTest, EachButtonClosesThePopupAndAsksForItsPage) {
  ModesWorld world;
  for (auto [pick, subject] : {std::pair{0, NT::ChangeToUpgradeTab}, std::pair{1, NT::ChangeToGachaTab}}) {
    auto* popup = dynamic_cast<StuckSuggest*>(world.scenes->ShowPopup(Suggest));
    // Built anew for each button, before the click, so it counts one click's posts; a double post
    // fails just as a missing one does.
    PostCounter posts{std::string(subject)};
    ASSERT_TRUE((pick == 0 ? popup->buttonGoUpgrade : popup->buttonGoGacha)->Click());
    EXPECT_FALSE(world.scenes->IsPopupOpen(Suggest));
    EXPECT_EQ(posts.count, 1);
  }
}

}  // namespace
}  // namespace modes_test
