#include "engine/device/DeviceClock.h"

#include <ctime>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

DeviceClock& DeviceClock::Current() { return Engine::Current().Service<DeviceClock>(); }

DeviceClock::UtcTime DeviceClock::UtcNow() const { return fake ? fakeUtc : std::chrono::system_clock::now(); }

std::chrono::seconds DeviceClock::UtcOffset() const {
  if (fake) return fakeOffset;
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  if (!localtime_r(&now, &local)) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

void DeviceClock::SetFake(UtcTime utc, std::chrono::seconds utcOffset) {
  fake = true;
  fakeUtc = utc;
  fakeOffset = utcOffset;
}

void DeviceClock::Advance(Duration by) {
  if (!fake) throw std::logic_error("DeviceClock: only a fake clock can be advanced");
  fakeUtc += by;
}

void DeviceClock::SetUtcOffset(std::chrono::seconds utcOffset) {
  if (!fake) throw std::logic_error("DeviceClock: only a fake clock can change its offset");
  fakeOffset = utcOffset;
}

}  // namespace engine
