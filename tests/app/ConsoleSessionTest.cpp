#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/HostSession.h"
#include "app/play/PlayConsole.h"
#include "core/Data/Player.h"
#include "core/Scenes/RootScene.h"
#include "fixtures/TempDir.h"

namespace {

// A new player's session through the console with the shipped tables, checked on the printed text as a person reads
// it: the texts beside the buttons, the store's own purchase sheet, a confirm popup's question, a battle to its end.
class ConsoleSessionTest : public testing::Test {
 protected:
  // Starts the game with this remote configuration and prints its first screen.
  std::string Start(const std::string& remoteConfig) {
    dir.Write("data/RemoteConfig.json", remoteConfig);
    HostOptions options;
    options.dataDir = (dir / "data").string();
    options.sdk.storeAnswer = SdkOptions::StoreAnswer::Sheet;
    session = std::make_unique<HostSession>(options, FixedClockStart(), HostSession::OutsideRequests::Awaited);
    std::string failure;
    EXPECT_TRUE(session->StartUp(failure)) << failure;
    console = std::make_unique<PlayConsole>(*session, out);
    console->Settle();
    out.str("");
    console->Print();
    printed += out.str();
    return out.str();
  }
  std::string Run(const std::string& line) {
    out.str("");
    EXPECT_TRUE(console->Run(line)) << line;
    printed += out.str();
    return out.str();
  }
  static bool Has(const std::string& printed, const std::string& part) {
    return printed.find(part) != std::string::npos;
  }

  fixtures::TempDir dir;
  std::unique_ptr<HostSession> session;
  std::ostringstream out;
  std::unique_ptr<PlayConsole> console;
  std::string printed;  // everything the session printed
};

TEST_F(ConsoleSessionTest, ANewPlayersSessionReadsAsThePlayerSeesIt) {
  // The remote shop switch names this version: the store is open from the start.
  std::string home = Start(R"({"version_show_shop": "1.0.0"})");
  EXPECT_EQ(home.rfind("== HomeScene ==\nCoin 0  Gem 0\n    Battle\n  1 BattleButton \"Battle\"\n", 0), 0u) << home;
  EXPECT_FALSE(Has(home, "FlashSale")) << "a new player's offer buttons are hidden: " << home;
  EXPECT_TRUE(Has(home, " Lock \"Dungeons (locked: Timeline 2)\"\n")) << home;

  std::string upgrades = Run("TabUpgrade");
  EXPECT_TRUE(Has(upgrades,
                  "    Food production  2.5/s  [coin]100\n"
                  "  1 FoodUpgradeButton \"upgrade food\" (cannot afford) (hold) (disabled)\n"))
      << upgrades;
  EXPECT_TRUE(Has(upgrades, "    Base hit points  1000  [coin]300\n")) << upgrades;

  // The dungeon tab lies under its lock at the first timeline: a player cannot reach it.
  std::string dungeons = Run("TabDungeon");
  EXPECT_TRUE(Has(dungeons, "no widget named TabDungeon")) << dungeons;

  // A paid pack: the store's sheet names it and its price; Cancel charges nothing, Buy grants the gems.
  std::string store = Run("TabStore");
  EXPECT_TRUE(Has(store, "    $0.99\n  3 purchaseButton \"Resource pack 0: purchase\"\n    100\n")) << store;
  const std::string sheet =
      "== HomeScene > PurchaseSheet ==\nCoin 0  Gem 0\n    Gem small  $0.99\n  1 BuyButton \"Buy\"\n"
      "  2 CancelButton \"Cancel\"\n";
  EXPECT_EQ(Run("3"), sheet);
  EXPECT_EQ(Run("StoreButton"), "no widget named StoreButton on this screen\n");
  EXPECT_EQ(Run("purchaseButton"), "no widget named purchaseButton on this screen\n") << "the sheet covers the game";
  EXPECT_EQ(Run("CancelButton").rfind("toast: Purchase Fail: UserCancelled\n== HomeScene ==\nCoin 0  Gem 0\n", 0), 0u);
  EXPECT_EQ(Run("3"), sheet);
  EXPECT_TRUE(Has(Run("BuyButton"), "\nCoin 0  Gem 100\n"));

  // The cloud load asks before it replaces the progress.
  Run("TabBattle");
  Run("SettingBtn");
  Run("ConnectAccountButton");
  Run("ConnectGoogleButton");
  std::string confirm = Run("LoadDataButton");
  EXPECT_TRUE(Has(confirm,
                  "> ConfirmPopup ==\nCoin 0  Gem 100\n"
                  "    Notice  Load your progress from the cloud? The progress on this device is replaced.\n"
                  "  1 YesButton \"Confirm\"\n  2 NoButton \"Cancel\"\n"))
      << confirm;
  Run("NoButton");
  Run("back");
  Run("back");

  std::string fight = Run("BattleButton");
  EXPECT_TRUE(Has(fight, " HeroUI1 \"Stone Clubman, 10 food\" (cannot afford) (disabled)\n")) << fight;
  for (int look = 0; look < 40 && !Has(printed, "fight won") && !Has(printed, "fight lost"); ++look) {
    Run("HeroUI1");
    Run("wait 3");
  }
  EXPECT_TRUE(Has(printed, "\nfight won  coins ")) << "the first battle is won";
  EXPECT_FALSE(Has(printed, "sprite-")) << "no sprite key as a label";
  EXPECT_EQ(Player::CurrentUser().BattleCount, 1);
}

TEST_F(ConsoleSessionTest, PausingSchedulesTheRemindersAndADeliveredOneOpensTheGame) {
  Start("{}");
  EXPECT_EQ(Run("open-reminder 1"), "reminder 1 has not been delivered\n");
  std::string paused = Run("pause");
  EXPECT_EQ(paused.rfind("the game is paused (resume brings it back)\nreminder 1: \"", 0), 0u) << paused;
  EXPECT_TRUE(Has(paused, " (scheduled)\n")) << paused;
  EXPECT_EQ(Run("pause"), "the game is paused already\n");
  Run("wait 90000");  // past the first reminder's day
  EXPECT_EQ(Run("open-reminder 1").rfind("== HomeScene ==\n", 0), 0u);
  EXPECT_TRUE(Has(dir.Read("data/analytics.jsonl"), "\"notification_click\""));
  EXPECT_EQ(Run("resume"), "the game is in front already\n");
}

TEST_F(ConsoleSessionTest, TheForcedUpdatePanelBlocksPlay) {
  std::string shown = Start(R"({"game_lowest_version": "2.0.0"})");
  EXPECT_EQ(
      shown,
      "== HomeScene > UpdateVersion ==\nCoin 0  Gem 0\n  1 StoreButton \"store\"\n  2 SupportButton \"support\"\n");
  EXPECT_EQ(Run("BattleButton"), "no widget named BattleButton on this screen\n");
  EXPECT_EQ(Run("1"), shown) << "the store page opens and the panel stays";
  EXPECT_EQ(Run("back"), "the back key does nothing under UpdateVersion\n");
  EXPECT_EQ(Player::CurrentUser().BattleCount, 0);
}

TEST_F(ConsoleSessionTest, AReturningPlayersLockedDungeonCardsSayWhenTheyOpen) {
  Start("{}");
  Player::CurrentUser().CurrentTimeLine = 2;  // the dungeon tab opens; Legend and Boss still wait
  Run("save");
  console.reset();
  session.reset();
  Start("{}");
  std::string dungeons = Run("TabDungeon");
  EXPECT_TRUE(Has(dungeons, "  1 EnterButton \"enter\"\n")) << "only the open card's enter is reached: " << dungeons;
  EXPECT_TRUE(Has(dungeons, "  2 Lock \"Legend: locked: Timeline 7\"\n")) << dungeons;
  EXPECT_TRUE(Has(dungeons, "  3 Lock \"Boss: locked: Timeline 15\"\n")) << dungeons;
  EXPECT_EQ(Run("2").rfind("toast: Not unlocked yet\n== HomeScene ==\n", 0), 0u) << "a tap on the lock says so";
  EXPECT_EQ(session->root().OpenPopups().size(), 0u) << "and opens nothing";
}

}  // namespace
