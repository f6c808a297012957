/*
 * Answers time and offset queries from the system clock or from stored fake values, chosen by one
 * flag at each call. SetFake must come before Advance or SetUtcOffset, which throw while the
 * system clock is in use.
 */
#include "engine/device/DeviceClock.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

DeviceClock& DeviceClock::Current() { return Engine::Current().Service<DeviceClock>(); }

DeviceClock::UtcTime DeviceClock::FromUnixMilliseconds(std::int64_t count) {
  using std::chrono::milliseconds;
  using std::chrono::time_point_cast;
  // Clamped in milliseconds first: converting a far count to nanoseconds would overflow.
  const std::int64_t earliest = time_point_cast<milliseconds>(EarliestPlausible).time_since_epoch().count();
  const std::int64_t latest = time_point_cast<milliseconds>(LatestPlausible).time_since_epoch().count();
  // A count of -1 gives the start of 1970.
  return UtcTime(milliseconds(std::clamp(count, earliest, latest)));
}

DeviceClock::UtcTime DeviceClock::UtcNow() const { return fake ? fakeUtc : std::chrono::system_clock::now(); }

std::chrono::seconds DeviceClock::UtcOffset() const {
  if (fake) return fakeOffset;
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // If the local time cannot be worked out, the offset is 0 and local time equals UTC.
  if (!localtime_r(&now, &local)) return std::chrono::seconds(0);
  // Includes daylight saving when it is in effect, so the offset can change during a run.
  return std::chrono::seconds(local.tm_gmtoff);
}

void DeviceClock::SetFake(UtcTime utc, std::chrono::seconds utcOffset) {
  fake = true;
  fakeUtc = utc;
  fakeOffset = utcOffset;
}

void DeviceClock::Advance(Duration by) {
  if (!fake) throw std::logic_error("DeviceClock: only a fake clock can be advanced");
  // Moves the time only, not the offset; a negative duration moves it back.
  fakeUtc += by;
}

void DeviceClock::SetUtcOffset(std::chrono::seconds utcOffset) {
  if (!fake) throw std::logic_error("DeviceClock: only a fake clock can change its offset");
  fakeOffset = utcOffset;
}

}  // namespace engine
