#pragma once
#include <cstdint>

#include "core/Time/DateTime.h"
#include "core/Utilities/Singleton/PersistentMonoSingleton.h"

// The game clock every timer reads. Until a server-time fetch has succeeded it is the device's UTC time; after
// that it is the server's time carried forward by the engine's real-time counter, so moving the device clock no
// longer moves it. It never goes back to device time. The clock does not re-sync when the application resumes.
class TimeManager : public PersistentMonoSingleton<TimeManager> {
 public:
  // Shared by the whole run (one per engine).
  struct ClockState {
    ClockState();
    DateTime TimeOnTimeServerGot;
    float RealTimeOnTimeServerGot = 0;
    bool HasServerTime = false;
    DateTime StartUpTime;  // the device's UTC time when the clock was first used
  };
  static ClockState& Clock();

  static DateTime Now();
  static std::int64_t NowInSeconds();
  static double TotalElapsedTimeSinceStartUp();
  static DateTime ConverToDateTime(std::int64_t secondsFromOriginTime);

  // Anchors the clock at a successful fetch: server time = device UTC now + deltaSeconds.
  static void OnServerTimeFetched(std::int64_t deltaSeconds);
};
