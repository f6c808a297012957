/*
 * Converts between calendar fields and a single count of 100 ns ticks, with the standard chrono
 * calendar doing the year, month and day work. Chrono counts days from 1970 and the tick count
 * starts at year 1, so the two helpers shift by the epoch's day number in opposite directions.
 * Arithmetic ends in a DateTime constructor that checks the range, and the device clock is read
 * for the current time and the UTC offset.
 */
#include "core/Time/DateTime.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "core/Utilities/TextFormat.h"
#include "engine/device/DeviceClock.h"

namespace {

// Days from 0001-01-01 to the given date.
std::int64_t DaysFromCivil(int year, int month, int day) {
  auto ymd = std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day)));
  // The first term is 0 for 1970-01-01 and negative before it, so adding 719162 gives 0 for
  // 0001-01-01.
  return std::chrono::sys_days(ymd).time_since_epoch().count() + DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
}

std::chrono::year_month_day CivilFromTicks(std::int64_t ticks) {
  // Integer division drops the time of day; ticks are never negative here, so it always rounds
  // down to the day's start.
  auto days = ticks / TimeSpan::TicksPerDay - DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
  return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(days)));
}

std::int64_t OffsetTicks() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::DeviceClock::Current().UtcOffset()).count() *
         TimeSpan::TicksPerSecond;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) {
  // Adding half away from zero lets the later cast truncate to the nearest value: 2.5 becomes 3,
  // -2.5 becomes -3.
  double rounded = ms >= 0 ? ms + 0.5 : ms - 0.5;
  // The bound keeps the multiplication by 10000 inside 64 bits, and the negated comparison also
  // rejects NaN.
  if (!(std::fabs(rounded) < 9.2e14)) throw std::out_of_range("time span out of range");
  return TimeSpan(static_cast<std::int64_t>(rounded) * TicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind(kind) {
  // The month is tested before DaysInMonth is called, since that call throws for a month outside 1
  // to 12.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    throw std::out_of_range("date-time out of range");
  ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
          millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
  auto since = engine::DeviceClock::Current().UtcNow().time_since_epoch();
  // A period of 1/10000000 second is one tick, so the count needs no further scaling.
  auto t = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(since).count();
  return DateTime(UnixEpochTicks + t, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return static_cast<int>(CivilFromTicks(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks).day())); }

int DateTime::DayOfYear() const {
  // Both terms are day numbers from the same origin; the 1 makes 1 January day 1, not 0.
  return static_cast<int>(ticks / TimeSpan::TicksPerDay - DaysFromCivil(Year(), 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }

DateTime DateTime::AddTicks(std::int64_t value) const {
  // The upper limit is tested by subtraction because ticks + value could overflow before being
  // compared.
  if ((value > 0 && ticks > MaxTicks - value) || (value < 0 && ticks < -value))
    throw std::out_of_range("date-time out of range");
  return DateTime(ticks + value, kind);
}

DateTime DateTime::AddMonths(int months) const {
  // Counts months from year 0 so that year borders need no special case: January 2024 is 24288,
  // and one month less is 24287, which splits into year 2023 and month 12.
  int index = Year() * 12 + (Month() - 1) + months;
  int year = index / 12, month = index % 12 + 1;
  if (index < 12 || year > 9999) throw std::out_of_range("date-time out of range");
  // 31 January 2023 plus one month becomes 28 February; the time of day is added back unchanged
  // below.
  int day = std::min(Day(), DaysInMonth(year, month));
  return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  // With an offset of two hours, 10:00 local becomes 08:00 UTC; a result before year 1 throws.
  return DateTime(ticks - OffsetTicks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return DateTime(ticks + OffsetTicks(), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
  const char* suffix = kind == DateTimeKind::Utc ? " UTC" : kind == DateTimeKind::Local ? " local" : "";
  return TextFormat::Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}.{6:D3}{7}", Year(), Month(), Day(), Hour(),
                            Minute(), Second(), Millisecond(), suffix);
}
