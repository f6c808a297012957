#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// The device's wall clock: the only place the engine reads the real date and time. Tests switch it to a fake
// clock that stays where it is put until they move it. One per engine (an Engine service).
class DeviceClock {
 public:
  using Duration = std::chrono::system_clock::duration;
  using UtcTime = std::chrono::system_clock::time_point;
  using LocalTime = std::chrono::local_time<Duration>;

  static DeviceClock& Current();

  // Times read from files and replies are brought into this window before anything computes with them: far wider
  // than any date of play, and well inside what a time point holds (nanoseconds, until 2262).
  static constexpr UtcTime EarliestPlausible = std::chrono::sys_days(std::chrono::year(1970) / 1 / 1);
  static constexpr UtcTime LatestPlausible = std::chrono::sys_days(std::chrono::year(2200) / 1 / 1);
  // Milliseconds since 1970-01-01 UTC as a time in the plausible window: a count outside it gives the nearer end.
  static UtcTime FromUnixMilliseconds(std::int64_t count);

  UtcTime UtcNow() const;
  // The device's local time zone offset from UTC at this moment (positive east of Greenwich).
  std::chrono::seconds UtcOffset() const;
  LocalTime LocalNow() const { return LocalTime(UtcNow().time_since_epoch() + UtcOffset()); }

  // Fake clock for tests: fixed at utc with the given offset; Advance moves it.
  void SetFake(UtcTime utc, std::chrono::seconds utcOffset = std::chrono::seconds(0));
  void Advance(Duration by);
  void SetUtcOffset(std::chrono::seconds utcOffset);
  void UseSystemClock() { fake = false; }
  bool IsFake() const { return fake; }

 private:
  bool fake = false;
  UtcTime fakeUtc{};
  std::chrono::seconds fakeOffset{0};
};

}  // namespace engine
