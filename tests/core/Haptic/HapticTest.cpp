/*
 * Pins how vibration requests reach the haptics SDK, using a simulated SDK that records what was
 * played. The controller reads the stored on/off setting in an engine step, and until then
 * requests are dropped. Tests therefore usually start the controller first, then call it and
 * compare the recorded vibrations. Repeating vibration runs over engine time, so its tests step
 * the engine and note when pulses appear.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Haptic/HapticController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "sdk/Sdk.h"

namespace {

using Vibration = sdk::SimHapticsSdk::Vibration;

// Gives each test its own engine and simulated SDK; the controller is left to the test, so some
// can act before it exists or has read its setting.
class HapticTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This flag is static and would carry its value over from the test before.
    HapticController::isHapticOn = false;
    sdk::Sdk::Current().Set<sdk::IHapticsSdk>(haptics);
  }
  // A controller that has read the setting.
  HapticController* Started() {
    HapticController* controller = HapticController::Instance();
    // The setting is read during a step, so a controller used before this plays nothing.
    engine.Step();
    return controller;
  }

  engine::Engine engine;
  std::shared_ptr<sdk::SimHapticsSdk> haptics = std::make_shared<sdk::SimHapticsSdk>();
};

TEST_F(HapticTest, EachLevelPlaysItsFixedStrength) {
  HapticController* controller = Started();
  // Levels 0 and 5 lie outside the four known ones and play nothing, which is why seven vibrations
  // are expected from nine calls.
  for (int level : {1, 2, 3, 4, 0, 5}) controller->VibrateOne(static_cast<HapticLevel>(level));
  controller->VibrateOneLight();
  // The argument is the duration; the strength stays at 0.15.
  controller->VibrateOneHard(0.4f);
  controller->VibrateOne(0.3f, 0.6f, 0.2f);
  EXPECT_EQ(haptics->played, (std::vector<Vibration>{{0.1f, 0, 0.05f},
                                                     {0.2f, 0, 0.05f},
                                                     {0.5f, 0, 0.08f},
                                                     {0.7f, 0, 0.1f},
                                                     {0.08f, 0, 0.03f},
                                                     {0.15f, 0, 0.4f},
                                                     {0.3f, 0.6f, 0.2f}}));
}

// One row of the setting test; value is used just when stored is true.
struct SettingCase {
  bool stored;
  int value;
  bool supported;
  bool plays;
};

class HapticSettingTest : public HapticTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(HapticSettingTest, PlaysOnlyWhenSwitchedOnAndSupported) {
  const SettingCase& c = GetParam();
  // Must be stored before Started(), whose step reads it.
  if (c.stored) engine::PlayerPrefs::SetInt(HapticController::HAPTIC_ON, c.value);
  haptics->supported = c.supported;
  Started()->VibrateOne(HapticLevel::HARD);
  EXPECT_EQ(haptics->played.size(), c.plays ? 1u : 0u);
  // The flag follows the setting alone: on an unsupported device it is on although nothing plays.
  EXPECT_EQ(HapticController::isHapticOn, !c.stored || c.value == 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HapticSettingTest,
                         ::testing::Values(SettingCase{false, 0, true, true},   // absent counts as on
                                           SettingCase{true, 1, true, true},    //
                                           SettingCase{true, 0, true, false},   //
                                           SettingCase{true, 2, true, false},   // only 1 switches on
                                           SettingCase{false, 0, false, false}  // unsupported device
                                           ));

TEST_F(HapticTest, NothingPlaysBeforeTheSettingIsReadAndACallerBeforeAnyControllerGetsOne) {
  HapticController* made = HapticController::Instance();
  ASSERT_NE(made, nullptr);
  made->VibrateOne(HapticLevel::HARD);
  // Dropped, not postponed: the steps below read the setting, which counts as on when absent, yet
  // no pulse follows.
  made->StartVibrate(1, 0, 0.3f);
  engine.StepSeconds(1.5f);
  EXPECT_TRUE(haptics->played.empty());
  EXPECT_EQ(HapticController::Instance(), made);
  EXPECT_TRUE(made->gameObject()->keepAcrossScreens);
}

TEST_F(HapticTest, ASecondControllerDestroysItself) {
  HapticController* first = Started();
  auto* second = engine::GameObject::Create("another")->AddComponent<HapticController>();
  // A handle notices that its object is gone, while the raw pointer would dangle after the step.
  engine::Handle<HapticController> secondHandle(second);
  engine.Step();
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(HapticController::Instance(), first);
}

TEST_F(HapticTest, SetOnOffSwitchesAndStoresTheSetting) {
  HapticController* controller = Started();
  controller->SetOnOff(false);
  // The default of -1 tells a stored 0 from a setting that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(HapticController::HAPTIC_ON, -1), 0);
  controller->VibrateOne(HapticLevel::HARD);
  EXPECT_TRUE(haptics->played.empty());
  controller->SetOnOff(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(HapticController::HAPTIC_ON, -1), 1);
  controller->VibrateOne(HapticLevel::HARD);
  EXPECT_EQ(haptics->played.size(), 1u);
}

// The game times of the pulses played while stepping `seconds`.
std::vector<float> PulseTimes(engine::Engine& engine, sdk::SimHapticsSdk& haptics, float seconds) {
  std::vector<float> times;
  // Pulses played before the call are skipped, so leftovers do not appear as new ones.
  std::size_t seen = haptics.played.size();
  float start = engine::Time::time();
  while (engine::Time::time() - start < seconds) {
    engine.Step();
    // Reads whatever this step added, so two pulses in one step would both be noted.
    for (; seen < haptics.played.size(); ++seen) {
      EXPECT_EQ(haptics.played[seen], (Vibration{0.2f, 0, 0.05f}));  // every pulse is NORMAL
      times.push_back(engine::Time::time() - start);
    }
  }
  return times;
}

// The size check returns early, so the loop cannot index past the shorter list. The tolerance is
// one and a half frames at 60 per second, 0.025 s, as pulses can land only on a step.
void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1.5f / 60) << i;
}

TEST_F(HapticTest, RepeatingVibrationPulsesAfterTheFirstDelayThenEveryTurn) {
  HapticController* controller = Started();
  // The arguments are duration, first delay and gap. The duration left at each pulse is 1, 0.7,
  // 0.4 and 0.1; the next would be -0.2, so the pulses end there.
  controller->StartVibrate(1, 0.5f, 0.3f);
  // duration 1, delay 0.3: pulses while 1 - k*0.3 > 0, so four.
  ExpectTimes(PulseTimes(engine, *haptics, 2.5f), {0.5f, 0.8f, 1.1f, 1.4f});
}

TEST_F(HapticTest, ANewStartRestartsThePulsesAndStopEndsThem) {
  HapticController* controller = Started();
  controller->StartVibrate(5, 0, 1);
  engine.StepSeconds(0.5f);
  // Drops the pulses of the first series, so what follows belongs to the second start.
  haptics->played.clear();
  // The duration left is 0.5, then 0.25, then exactly 0, which no longer pulses, so there are two.
  // A pulse left from the first series would show up as an extra time.
  controller->StartVibrate(0.5f, 0.2f, 0.25f);
  ExpectTimes(PulseTimes(engine, *haptics, 2), {0.2f, 0.45f});

  controller->StartVibrate(5, 0, 0.5f);
  engine.StepSeconds(0.1f);
  controller->StopVibrate();
  // Cleared after the stop, so a pulse from before it does not count.
  haptics->played.clear();
  engine.StepSeconds(2);
  EXPECT_TRUE(haptics->played.empty());
}

}  // namespace
