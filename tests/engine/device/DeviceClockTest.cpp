/*
 * Checks that the device clock runs on system time until it is faked, and that a fake clock then
 * moves only when told to. Local time is derived from the same instant plus an offset, so both are
 * compared around a change of day.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/DeviceClock.h"

namespace {
using namespace std::chrono;
using engine::DeviceClock;

TEST(DeviceClockTest, AFakeClockStaysPutUntilMoved) {
  engine::Engine engine;
  auto& clock = DeviceClock::Current();
  EXPECT_FALSE(clock.IsFake());
  // The system clock cannot be moved, so advancing it without a fake is a logic error.
  EXPECT_THROW(clock.Advance(seconds(1)), std::logic_error);

  const auto start = sys_days{year{2024} / 3 / 31} + hours{22} + minutes{30};
  clock.SetFake(start, hours{2});
  // Running frames must not move a fake clock.
  engine.StepFrames(120);
  EXPECT_EQ(clock.UtcNow(), start);

  clock.Advance(minutes{45});
  EXPECT_EQ(clock.UtcNow(), start + minutes{45});
  // Local time is UTC moved by the offset: 23:15 UTC is already the next day two hours east.
  EXPECT_EQ(floor<days>(clock.UtcNow()), sys_days{year{2024} / 3 / 31});
  EXPECT_EQ(floor<days>(clock.LocalNow()), local_days{year{2024} / 4 / 1});
  EXPECT_EQ(clock.LocalNow().time_since_epoch() - clock.UtcNow().time_since_epoch(), hours{2});

  // Changing the offset leaves the instant alone: 23:15 UTC less five hours is 18:15 on the same
  // day.
  clock.SetUtcOffset(-hours{5});
  EXPECT_EQ(clock.LocalNow(), local_days{year{2024} / 3 / 31} + hours{18} + minutes{15});
}

TEST(DeviceClockTest, EachEngineStartsOnTheSystemClock) {
  {
    engine::Engine first;
    DeviceClock::Current().SetFake(sys_days{year{2000} / 1 / 1});
  }
  engine::Engine second;
  auto& clock = DeviceClock::Current();
  EXPECT_FALSE(clock.IsFake());
  EXPECT_GT(clock.UtcNow(), sys_days{year{2020} / 1 / 1});
  EXPECT_LE(abs(clock.UtcOffset()), hours{14});
}

}  // namespace
