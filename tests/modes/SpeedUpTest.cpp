/*
 * Plays whole fights in a simulated world and checks which speed control the player sees, how the
 * granted seconds run down and when the engine's time scale changes. A test sets the user's fields
 * first, starts the battle, then moves on by frames and by game states. Controls are looked up in
 * the battle's object tree and clicked directly. A second fight comes after EndGame, Lobby and one
 * step.
 */
#include <gtest/gtest.h>

#include "ModesWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "modes/SpeedUp/SpeedUpAdsButton.h"
#include "modes/SpeedUp/SpeedUpTimerButton.h"
#include "modes/SpeedUp/SpeedUpToggle.h"

namespace modes_test {
namespace {

constexpr int FramesPerSecond = 60;

class SpeedUpTest : public ::testing::Test {
 protected:
  // A player past the first battles: age 1 against enemy age 2.
  SpeedUpTest() { world.User().HighestEnemyAgeIndex = 2; }

  template <class T>
  T* Control() const {
    // The argument true lets the search reach inactive objects, since tests also ask for controls
    // they expect to be hidden. Callers use the result without a null check, so the battle must
    // hold a T.
    return world.Battle()->root()->GetComponentInChildren<T>(true);
  }
  static bool Shown(engine::Button* button) { return button->gameObject()->activeInHierarchy(); }
  SpeedUpTimerButton* Timer() const { return Control<SpeedUpTimerButton>(); }
  std::string TimerText() const { return Timer()->timerText->text; }
  void EndAndGoHome() {
    world.SetState(GameState::EndGame);
    world.SetState(GameState::Lobby);
    world.Step();
  }

  ModesWorld world;
};

TEST_F(SpeedUpTest, GrantedTimeCountsDownInFightsAndIsKeptBetweenThem) {
  // The 90 seconds would read 01m 30s; the start takes one, hence the 01m 29s below.
  world.User().SpeedUpRemain = 90;
  world.StartBattle();
  ASSERT_TRUE(Shown(Timer()->button));
  EXPECT_FALSE(Shown(Control<SpeedUpAdsButton>()->button));
  // The first second is taken as the countdown starts.
  EXPECT_EQ(TimerText(), "01m 29s");
  world.Step(FramesPerSecond);
  EXPECT_EQ(TimerText(), "01m 28s");
  EXPECT_EQ(Timer()->speedText->text, "x1.0");
  EXPECT_TRUE(Timer()->button->Click());
  EXPECT_EQ(Timer()->speedText->text, "x1.5");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
  // Switched off again, the time still runs.
  EXPECT_TRUE(Timer()->button->Click());
  EXPECT_EQ(Timer()->speedText->text, "x1.0");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  world.Step(FramesPerSecond);
  EXPECT_EQ(TimerText(), "01m 27s");

  // One second went at the start and two more in 120 frames, so 90 - 3 = 87 is left. The 180
  // frames after the fight must not touch it.
  world.SetState(GameState::EndGame);
  EXPECT_EQ(world.User().SpeedUpRemain, 87);
  world.Step(3 * FramesPerSecond);
  EXPECT_EQ(world.User().SpeedUpRemain, 87);
  world.SetState(GameState::Lobby);
  world.Step();

  // The new fight takes its first second at once: 87 becomes 86, shown as 01m 26s.
  world.StartBattle();
  EXPECT_EQ(TimerText(), "01m 26s");
  EXPECT_TRUE(Timer()->isCounting());
}

TEST_F(SpeedUpTest, TheLastSecondDropsTheSpeedAndBringsTheAdButtonBack) {
  world.User().SpeedUpRemain = 2;
  world.StartBattle();
  EXPECT_TRUE(Timer()->button->Click());
  EXPECT_EQ(Timer()->speedText->text, "x1.5");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
  // The start took one of the two seconds, so 121 frames outlast the one that is left.
  world.Step(2 * FramesPerSecond + 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Shown(Timer()->button));
  EXPECT_FALSE(Timer()->isSpeedUp());
  EXPECT_TRUE(Shown(Control<SpeedUpAdsButton>()->button));
  EXPECT_EQ(world.User().SpeedUpRemain, 0);
}

TEST_F(SpeedUpTest, TheEndOfAFightRunsAtNormalSpeedAndTheNextFightIsFastAgain) {
  world.User().SpeedUpBought = true;
  world.StartBattle();
  // The pointer is used again in the second fight, so the control has to outlive the return to the
  // lobby.
  auto* toggle = Control<SpeedUpToggle>();
  EXPECT_TRUE(toggle->button->Click());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
  world.SetState(GameState::EndGame);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  world.SetState(GameState::Lobby);
  world.Step();
  world.StartBattle();
  // The toggle keeps its state although EndGame put the time scale back to 1, and the new fight
  // applies it without another click.
  EXPECT_TRUE(toggle->isSpeedUp());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
}

TEST_F(SpeedUpTest, EachKindOfPlayerSeesItsOwnControl) {
  struct Case {
    const char* player;
    int highestEnemyAge;
    bool bought;
    std::int64_t remain;
    bool ads, timer, toggle;
  };
  // At enemy age 1 no control shows, even with 30 seconds granted. The rows share one world, so
  // each sets all three user fields again before its fight.
  for (Case c : {Case{"beginner", 1, false, 0, false, false, false},
                 Case{"beginner with time", 1, false, 30, false, false, false},
                 Case{"without time", 2, false, 0, true, false, false},
                 Case{"with time", 2, false, 30, false, true, false}, Case{"buyer", 2, true, 0, false, false, true}}) {
    world.User().HighestEnemyAgeIndex = c.highestEnemyAge;
    world.User().SpeedUpBought = c.bought;
    world.User().SpeedUpRemain = c.remain;
    world.StartBattle();
    EXPECT_EQ(Shown(Control<SpeedUpAdsButton>()->button), c.ads) << c.player;
    EXPECT_EQ(Shown(Timer()->button), c.timer) << c.player;
    EXPECT_EQ(Shown(Control<SpeedUpToggle>()->button), c.toggle) << c.player;
    EndAndGoHome();
  }
}

TEST_F(SpeedUpTest, AWatchedAdSwitchesTheGrantedSpeedOnAtOnce) {
  world.StartBattle();
  auto* ads = Control<SpeedUpAdsButton>();
  // The counts may not start at zero, so the checks compare with the values just before the click.
  const int banners = world.ads->bannerShows;
  const int hides = world.ads->bannerHides;
  ASSERT_TRUE(ads->button->Click());
  EXPECT_EQ(world.ads->bannerHides, hides + 1);  // while the ad plays
  world.Step(3);                                 // the ad plays and rewards
  EXPECT_EQ(world.ads->bannerShows, banners + 1);
  EXPECT_GT(world.User().SpeedUpRemain, 0);
  EXPECT_FALSE(Shown(ads->button));
  EXPECT_TRUE(Shown(Timer()->button));
  EXPECT_TRUE(Timer()->isSpeedUp());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
}

}  // namespace
}  // namespace modes_test
