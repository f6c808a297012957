#pragma once
#include <compare>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/EnumNames.h"

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

template <>
struct engine::EnumNames<DayOfWeek> {
  static constexpr std::array<std::pair<DayOfWeek, std::string_view>, 7> values{{
      {DayOfWeek::Sunday, "Sunday"},
      {DayOfWeek::Monday, "Monday"},
      {DayOfWeek::Tuesday, "Tuesday"},
      {DayOfWeek::Wednesday, "Wednesday"},
      {DayOfWeek::Thursday, "Thursday"},
      {DayOfWeek::Friday, "Friday"},
      {DayOfWeek::Saturday, "Saturday"},
  }};
};

// A length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10000;
  static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  // Rounded to whole milliseconds, half away from zero.
  static TimeSpan FromMilliseconds(double ms);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000.0); }
  static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60000.0); }
  static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3600000.0); }
  static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86400000.0); }

  constexpr std::int64_t Ticks() const { return ticks; }
  // Whole components, truncated toward zero.
  constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks = 0;
};

// A date and time of the proleptic Gregorian calendar in ticks of 100 ns from 0001-01-01 00:00, with a kind that
// says whether it is UTC, device-local or unspecified. Comparisons and differences use the ticks only, whatever
// the kinds. Local conversions use the device clock's current UTC offset.
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3652059 * TimeSpan::TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t UnixEpochTicks = 719162 * TimeSpan::TicksPerDay;

  constexpr DateTime() = default;
  // Throws std::out_of_range for ticks outside 0001-01-01 .. 9999-12-31.
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks(ticks < 0 || ticks > MaxTicks ? throw std::out_of_range("date-time out of range") : ticks), kind(kind) {}
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind);

  static DateTime UtcNow();
  static DateTime Now();
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  std::int64_t Ticks() const { return ticks; }
  DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
  ::DayOfWeek DayOfWeek() const { return static_cast<::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

  // All adders keep the kind and throw std::out_of_range past the calendar's ends; fractional amounts are
  // rounded to whole milliseconds.
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(std::int64_t value) const;
  DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
  DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
  DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
  DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
  DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
  // Clamps the day to the length of the target month.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // A UTC value is returned unchanged; local and unspecified values are taken as device-local time.
  DateTime ToUniversalTime() const;
  // A local value is returned unchanged; UTC and unspecified values are taken as UTC.
  DateTime ToLocalTime() const;
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks, kind); }

  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks - o.ticks); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  bool operator==(const DateTime& o) const { return ticks == o.ticks; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }

  // "yyyy-MM-dd HH:mm:ss.fff" plus " UTC" or " local" by kind; for logs and test messages.
  std::string ToString() const;

 private:
  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

inline std::ostream& operator<<(std::ostream& os, const DateTime& value) { return os << value.ToString(); }
