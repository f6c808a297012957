// The clock server's reply: its body read as an answer, and an accepted time handed to the game clock as the
// network check does.
#include "core/Time/Location/LocationHostedSync.h"
#include "core/Time/TimeExtension.h"
#include "core/Time/TimeManager.h"
#include "fuzz/world/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWorld();
  auto answer = LocationHostedSync::ReadAnswer({200, FuzzText(data, size), ""});
  if (!answer) return 0;
  TimeManager::OnServerTimeFetched(
      (answer->CurrentTimeInMillisecond - TimeExtension::TimeInMilliseconds(DateTime::UtcNow())) / 1000);
  TimeManager::Now();
  return 0;
}
