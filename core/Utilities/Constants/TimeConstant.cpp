/*
 * Converts between dates and whole counts from the epoch by dividing ticks, and formats durations
 * given in seconds.
 */
#include "core/Utilities/Constants/TimeConstant.h"

#include "core/Utilities/TextFormat.h"

std::int64_t TimeConstant::TotalSecond(const DateTime& current) {
  return (current - JAN1St1970).Ticks() / TimeSpan::TicksPerSecond;
}

// 1970-01-06 12:00 gives 1; 1970-01-04 12:00 is half a day early and gives 0.
std::int64_t TimeConstant::TotalDay(const DateTime& current) {
  return (current - JAN1St1970).Ticks() / TimeSpan::TicksPerDay;
}

DateTime TimeConstant::ToDateTime(std::int64_t second) { return JAN1St1970.AddSeconds(static_cast<double>(second)); }

// Dropping the time of day first makes 31 December 23:59 give 1 January 00:00.
DateTime TimeConstant::StartOfNextDay(const DateTime& dateTime) {
  return DateTime(dateTime.Year(), dateTime.Month(), dateTime.Day()).AddDays(1);
}

// The thresholds compare the full value; the parts are computed on its low 32 bits, as the displays always did.
std::string TimeConstant::FormatTime(std::int64_t time) {
  const auto t = static_cast<std::int32_t>(time);
  // Exactly 3600 still lands here and shows "60m 00s"; 3601 shows "01h 00m".
  if (time <= 3600) return TextFormat::Format("{0:D2}m {1:D2}s", t / 60, t % 60);
  if (time < 86400) return TextFormat::Format("{0:D2}h {1:D2}m", t / 3600, t % 3600 / 60);
  return TextFormat::Format("{0:D2}d {1:D2}h", t / 86400, t % 86400 / 3600);
}

std::string TimeConstant::FormatTimeFull(std::int64_t time) {
  return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", time / 3600, time % 3600 / 60, time % 60);
}
