/*
 * Converts times to Unix milliseconds, formats durations and finds the next given weekday, all
 * without stored state.
 */
#include "core/Time/TimeExtension.h"

#include "core/Utilities/TextFormat.h"

std::int64_t TimeExtension::TimeInMilliseconds(const DateTime& time) {
  DateTime utc = time.Kind() == DateTimeKind::Utc ? time : time.ToUniversalTime();
  return (utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

std::string TimeExtension::ConvertSecondsToMinutesAndSeconds(std::int64_t seconds) {
  return TextFormat::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

DateTime TimeExtension::Next(const DateTime& from, DayOfWeek dayOfWeek) {
  int target = static_cast<int>(dayOfWeek), current = static_cast<int>(from.DayOfWeek());
  // From Friday (5) to Monday (1) is 1 + 7 - 5 = 3 days; an equal weekday gives 7, never 0.
  int days = target > current ? target - current : target + 7 - current;
  return from.AddDays(days);
}
