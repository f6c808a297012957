#include <gtest/gtest.h>

#include "app/HostSession.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Scenes/RootScene.h"
#include "engine/ui/Button.h"
#include "fixtures/TempDir.h"

namespace {

HostOptions OptionsIn(const fixtures::TempDir& dir) {
  HostOptions options;
  options.dataDir = (dir / "data").string();
  return options;
}

class AutoPlayerTest : public testing::Test {
 protected:
  AutoPlayerTest() {
    std::string failure;
    EXPECT_TRUE(session.StartUp(failure)) << failure;
  }
  fixtures::TempDir dir;
  HostSession session{OptionsIn(dir), FixedClockStart()};
};

TEST_F(AutoPlayerTest, ABattleIsReportedOnceTheGameIsBackInTheLobby) {
  UserInfo& user = Player::CurrentUser();
  user.CurrentTimeLine = 1;
  user.CurPlayerAgeIndex = 1;
  user.curEnemyAgeIndex = 2;
  user.SetResource(ResourceID::Coin, 100);
  auto& fight = GameServices::Instance();
  BattleWatch watch;
  fight.SetGameState(GameState::Battle);
  EXPECT_FALSE(watch.Observe());
  EXPECT_TRUE(watch.InBattle());
  for (int i = 0; i < 90; ++i) session.Step();
  fight.isWin = true;
  fight.SetGameState(GameState::EndGame);
  EXPECT_FALSE(watch.Observe());
  for (int i = 0; i < 60; ++i) session.Step();
  user.SetResource(ResourceID::CoinInGame, 40);
  EXPECT_FALSE(watch.Observe()) << "the coins may still be doubled";
  fight.SetGameState(GameState::Lobby);
  auto record = watch.Observe();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->kind, "campaign");
  EXPECT_TRUE(record->won);
  EXPECT_EQ(record->age, 2);
  EXPECT_EQ(record->timeline, 1);
  EXPECT_EQ(record->playerAge, 1);
  EXPECT_NEAR(record->seconds, 1.5f, 0.02f);
  EXPECT_EQ(record->coins, 40);
  EXPECT_FALSE(watch.InBattle());
  EXPECT_FALSE(watch.Observe());
}

TEST_F(AutoPlayerTest, ClosesWhatOpensAndReportsTheScreenItIsStuckOn) {
  session.root().Register("OfferPopup", [](engine::GameObject& root) {
    auto* popup = root.AddComponent<engine::Controller>();
    popup->closeButton = engine::GameObject::Create("CloseButton", root.transform())->AddComponent<engine::Button>();
    return popup;
  });
  session.root().ShowPopup("OfferPopup");
  // A battle screen with nothing on it: the battle started from the battle page never ends.
  session.root().Register("BattleScene",
                          [](engine::GameObject& root) { return root.AddComponent<engine::Controller>(); });
  AutoPlayer player(session);
  std::string failure;
  int battles = 0;
  EXPECT_FALSE(player.Play(
      1, [&](BattleRecord) { ++battles; }, failure));
  EXPECT_EQ(battles, 0);
  EXPECT_FALSE(session.root().TopPopup());
  // The screen it is stuck on is printed.
  EXPECT_EQ(failure.rfind("no battle ended in 1800 game seconds, on this screen:\n== ", 0), 0u) << failure;
}

}  // namespace
