#pragma once
#include <cstdint>
#include <string>

#include "core/Time/DateTime.h"

// The game's time base. Every stored timestamp and day number counts from JAN1St1970, which is 1970-01-05 00:00
// UTC (the fifth, not the first); saved records depend on that epoch.
struct TimeConstant {
  // 1970-01-01 00:00, unspecified kind; only for the server-time header.
  static constexpr DateTime TimeBase{DateTime::UnixEpochTicks, DateTimeKind::Unspecified};
  static constexpr DateTime JAN1St1970{DateTime::UnixEpochTicks + 4 * TimeSpan::TicksPerDay, DateTimeKind::Utc};
  // 2200-01-01 00:00 UTC: the latest time taken from outside (saves, server answers), the end of the device clock's
  // plausible window. Far from the calendar's end, such a time plus any duration the game adds is still a date, and
  // the system's time points (which end in 2262) still hold it.
  static constexpr DateTime LatestOutsideTime{803168 * TimeSpan::TicksPerDay, DateTimeKind::Utc};

  // Whole seconds / days from the epoch, cut toward zero; kinds are not converted.
  static std::int64_t TotalSecond(const DateTime& current);
  static std::int64_t TotalDay(const DateTime& current);
  static DateTime ToDateTime(std::int64_t second);
  // Midnight starting the next calendar day, unspecified kind.
  static DateTime StartOfNextDay(const DateTime& dateTime);
  // Two parts: "05m 07s" up to an hour, "01h 00m" below a day, "01d 00h" from a day on.
  static std::string FormatTime(std::int64_t time);
  // "25:01:01": hours are not wrapped at 24.
  static std::string FormatTimeFull(std::int64_t time);
};
