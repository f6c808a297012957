#pragma once
#include <chrono>

namespace engine {

// The device's wall clock: the only place the engine reads the real date and time. Tests switch it to a fake
// clock that stays where it is put until they move it. One per engine (an Engine service).
class DeviceClock {
 public:
  using Duration = std::chrono::system_clock::duration;
  using UtcTime = std::chrono::system_clock::time_point;
  using LocalTime = std::chrono::local_time<Duration>;

  static DeviceClock& Current();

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
