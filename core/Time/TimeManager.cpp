/*
 * Computes the game time from one shared ClockState. NetworkChecker calls OnServerTimeFetched
 * after a good answer, and Now then switches from the device clock to that anchor plus the engine
 * time elapsed since.
 */
#include "core/Time/TimeManager.h"

#include "core/Time/NetworkChecker.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "engine/core/Time.h"

TimeManager::ClockState::ClockState() : StartUpTime(DateTime::UtcNow()) {}

TimeManager::ClockState& TimeManager::Clock() { return Singleton::Of<ClockState>(); }

// The elapsed real time is taken in single precision, as the engine's counter is.
DateTime TimeManager::Now() {
  const ClockState& clock = Clock();
  if (clock.HasServerTime)
    return clock.TimeOnTimeServerGot.AddSeconds(engine::Time::realtimeSinceStartup() - clock.RealTimeOnTimeServerGot);
  // The offset is 0 until a fetch succeeds, which leaves plain device time.
  return DateTime::UtcNow().AddSeconds(static_cast<double>(NetworkChecker::ServerTimeDeltaInSeconds()));
}

std::int64_t TimeManager::NowInSeconds() { return TimeConstant::TotalSecond(Now()); }

double TimeManager::TotalElapsedTimeSinceStartUp() { return (Now() - Clock().StartUpTime).TotalSeconds(); }

DateTime TimeManager::ConverToDateTime(std::int64_t secondsFromOriginTime) {
  return TimeConstant::JAN1St1970.AddSeconds(static_cast<double>(secondsFromOriginTime));
}

void TimeManager::OnServerTimeFetched(std::int64_t deltaSeconds) {
  ClockState& clock = Clock();
  clock.HasServerTime = true;
  clock.TimeOnTimeServerGot = DateTime::UtcNow().AddSeconds(static_cast<double>(deltaSeconds));
  // Read together with the time above, since Now adds only the counter's advance: an anchor of
  // 12:00:00 at 40 s reads 12:00:15 at 55 s.
  clock.RealTimeOnTimeServerGot = engine::Time::realtimeSinceStartup();
}
