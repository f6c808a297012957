#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/HostSession.h"
#include "app/play/PlayConsole.h"
#include "core/Data/Player.h"
#include "fixtures/TempDir.h"

namespace {

// A new player played through the console from the start-up on, with the shipped tables, one command at a time as a
// script or a person types them.
class ScriptedPlayTest : public testing::Test {
 protected:
  static HostOptions OptionsIn(const fixtures::TempDir& dir) {
    HostOptions options;
    options.dataDir = (dir / "data").string();
    return options;
  }
  ScriptedPlayTest() {
    std::string failure;
    EXPECT_TRUE(session.StartUp(failure)) << failure;
  }
  std::string Run(const std::string& line) {
    out.str("");
    EXPECT_TRUE(console.Run(line)) << line;
    return out.str();
  }
  // The coin counter of the last screen printed.
  static std::int64_t Coins(const std::string& printed) {
    const std::string counter = "\nCoin ";
    const std::size_t at = printed.find(counter);
    EXPECT_NE(at, std::string::npos) << printed;
    return at == std::string::npos ? -1 : std::stoll(printed.substr(at + counter.size()));
  }
  // Taps the first spawn button whenever it can and lets the fight run, until the home screen is back.
  std::string FightToTheEnd() {
    std::string printed;
    for (int look = 0; look < 40 && printed.rfind("== HomeScene ==", 0) != 0; ++look) {
      Run("HeroUI1");
      printed = Run("wait 3");
    }
    return printed;
  }

  fixtures::TempDir dir;
  HostSession session{OptionsIn(dir), FixedClockStart(), HostSession::OutsideRequests::Awaited};
  std::ostringstream out;
  PlayConsole console{session, out};
};

TEST_F(ScriptedPlayTest, ABattleAnUpgradeAndASecondBattle) {
  std::string home = Run("wait 1");
  EXPECT_EQ(home.rfind("== HomeScene ==\nCoin 0  Gem 0\n", 0), 0u) << home;
  EXPECT_NE(home.find(" BattleButton \"Battle\"\n"), std::string::npos) << home;

  std::string fight = Run("BattleButton");
  EXPECT_EQ(fight.rfind("== BattleScene ==\n", 0), 0u) << fight;
  EXPECT_NE(fight.find("fight Battle  base 1000/1000  enemy 440/440  food 8  speed x1\n"), std::string::npos) << fight;
  EXPECT_NE(fight.find(" HeroUI1 \"Stone Clubman, 10 food\" (cannot afford) (disabled)\n"), std::string::npos)
      << "8 food does not buy a 10-food unit: " << fight;

  home = FightToTheEnd();
  ASSERT_EQ(home.rfind("== HomeScene ==\n", 0), 0u) << home;
  const std::int64_t earned = Coins(home);
  EXPECT_GT(earned, 100) << "a won first battle pays more than a food upgrade costs";

  std::string upgrades = Run("TabUpgrade");
  EXPECT_NE(upgrades.find("    Food production  2.5/s  [coin]100\n"
                          "  1 FoodUpgradeButton \"upgrade food\" (affordable) (hold)\n"),
            std::string::npos)
      << upgrades;
  // Bad commands say why and change nothing.
  EXPECT_EQ(Run("TabStore"), "TabStore is disabled\n");
  EXPECT_EQ(Run("hold FoodUpgradeButton"), "hold needs a widget and a number of seconds (at most 2592000)\n");
  EXPECT_EQ(Player::CurrentUser().CurFoodLevel, 1);

  std::string upgraded = Run("FoodUpgradeButton");
  EXPECT_EQ(Coins(upgraded), earned - 100) << upgraded;
  EXPECT_EQ(Player::CurrentUser().CurFoodLevel, 2);

  EXPECT_NE(Run("TabBattle").find(" BattleButton \"Battle\"\n"), std::string::npos);
  EXPECT_EQ(Run("BattleButton").rfind("== BattleScene ==\n", 0), 0u);
  home = FightToTheEnd();
  ASSERT_EQ(home.rfind("== HomeScene ==\n", 0), 0u) << home;
  EXPECT_GT(Coins(home), earned - 100) << home;
  EXPECT_EQ(Player::CurrentUser().BattleCount, 2);
}

}  // namespace
