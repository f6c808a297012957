#pragma once
#include <cstdint>
#include <string>

#include "core/Time/DateTime.h"

struct TimeExtension {
  // Milliseconds from 1970-01-01 00:00 UTC; a value that is not UTC is taken as device-local time.
  static std::int64_t TimeInMilliseconds(const DateTime& time);
  // "62:05": minutes are not wrapped at 60.
  static std::string ConvertSecondsToMinutesAndSeconds(std::int64_t seconds);
  // The same time of day on the next dayOfWeek strictly after from (the same weekday gives a week later).
  static DateTime Next(const DateTime& from, DayOfWeek dayOfWeek);
};
