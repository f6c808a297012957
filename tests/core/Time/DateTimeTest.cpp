/*
 * Checks a date type's calendar arithmetic, its conversions through a faked device clock, and
 * helpers that count and format seconds from a fixed epoch. Equality compares the calendar value
 * and ignores the kind, so the kind is checked on its own where it matters. The conversions depend
 * on the clock and offset set at the start of their test.
 */
#include <gtest/gtest.h>

#include "core/Time/DateTime.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceClock.h"

namespace {

using std::chrono::hours;
using std::chrono::seconds;

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

TEST(DateTimeTest, CalendarFields) {
  DateTime d(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Utc);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 45);
  EXPECT_EQ(d.Second(), 30);
  EXPECT_EQ(d.Millisecond(), 250);
  EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Thursday);
  // 31 days of January plus 29 make 60, counting from one.
  EXPECT_EQ(d.DayOfYear(), 60);
  EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime().DayOfWeek(), DayOfWeek::Monday);  // 0001-01-01
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // February has no 31st, so the day is cut to the month's last one, the 29th in a leap year.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0004), DateTime(2024, 1, 1));  // milliseconds, half away from zero
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0005).Millisecond(), 1);
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddDays(1).Kind(), DateTimeKind::Utc);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // The default value is the earliest one the type holds, so going below it throws instead of
  // wrapping.
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_EQ((Utc(2024, 1, 2) - Utc(2024, 1, 1)).TotalHours(), 24.0);
}

TEST(DateTimeTest, ConversionsUseTheDeviceClock) {
  engine::Engine e;
  auto& clock = engine::DeviceClock::Current();
  // 22:00 UTC with an offset of three hours is 01:00 on the next day, so the conversions also have
  // to carry into the date.
  clock.SetFake(std::chrono::sys_days(std::chrono::year(2024) / 3 / 10) + hours(22), hours(3));
  EXPECT_EQ(DateTime::UtcNow(), Utc(2024, 3, 10, 22));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  DateTime local = DateTime::Now();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local, DateTime(2024, 3, 11, 1, 0, 0));
  EXPECT_EQ(local.ToUniversalTime(), Utc(2024, 3, 10, 22));
  EXPECT_EQ(DateTime(2024, 3, 11, 1, 0, 0).ToUniversalTime(), Utc(2024, 3, 10, 22));  // unspecified is local
  // A value that is already UTC comes back as it is; the offset must not be applied twice.
  EXPECT_EQ(Utc(2024, 3, 10, 22).ToUniversalTime(), Utc(2024, 3, 10, 22));
  EXPECT_EQ(local.ToLocalTime(), local);
  clock.Advance(seconds(90));
  EXPECT_EQ(DateTime::UtcNow(), Utc(2024, 3, 10, 22, 1, 30));
}

TEST(TimeConstantTest, EpochIsTheFifthOfJanuary) {
  // Second 0 and day 0 fall on 5 January, whatever the name suggests. Moving this value to the
  // first would shift the counts by four days, or 345600 seconds.
  EXPECT_EQ(TimeConstant::JAN1St1970, Utc(1970, 1, 5));
  EXPECT_EQ(TimeConstant::JAN1St1970.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(TimeConstant::TimeBase, DateTime(1970, 1, 1));
  EXPECT_EQ(TimeConstant::TimeBase.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(TimeConstant::TotalSecond(Utc(1970, 1, 5, 0, 0, 59)), 59);
  EXPECT_EQ(TimeConstant::TotalSecond(DateTime(1970, 1, 5, 0, 0, 0, 999, DateTimeKind::Utc)), 0);
  EXPECT_EQ(TimeConstant::TotalSecond(DateTime(1970, 1, 4, 23, 59, 59, 500, DateTimeKind::Utc)), 0);  // toward zero
  EXPECT_EQ(TimeConstant::TotalDay(Utc(1970, 1, 5, 23, 59)), 0);
  EXPECT_EQ(TimeConstant::TotalDay(Utc(1970, 1, 6)), 1);
  EXPECT_EQ(TimeConstant::ToDateTime(0), Utc(1970, 1, 5));
  EXPECT_EQ(TimeConstant::ToDateTime(0).Kind(), DateTimeKind::Utc);
  // The round trip also holds before the epoch: -86400 stands for 4 January.
  for (std::int64_t n : {std::int64_t{0}, std::int64_t{1}, std::int64_t{1700000000}, std::int64_t{-86400}})
    EXPECT_EQ(TimeConstant::TotalSecond(TimeConstant::ToDateTime(n)), n);
  EXPECT_EQ(TimeConstant::StartOfNextDay(DateTime(2024, 2, 28, 18, 30, 0)), DateTime(2024, 2, 29));
  EXPECT_EQ(TimeConstant::StartOfNextDay(Utc(2024, 12, 31, 23, 59)), DateTime(2025, 1, 1));
  // The kind is not carried over, so ToUniversalTime would read this midnight as local time, even
  // though the input was UTC.
  EXPECT_EQ(TimeConstant::StartOfNextDay(Utc(2024, 12, 31, 23, 59)).Kind(), DateTimeKind::Unspecified);
}

TEST(TimeConstantTest, DurationFormats) {
  // Minutes and seconds are used up to and including 3600, hours and minutes from 3601, days and
  // hours from 86400. 90061 is one day, one hour, one minute and one second, and the last two are
  // dropped. The final case takes the day form for its full size, but its low 32 bits are just 30,
  // so both parts are zero.
  const std::pair<std::int64_t, const char*> cases[] = {
      {59, "00m 59s"},
      {0, "00m 00s"},
      {3600, "60m 00s"},
      {3601, "01h 00m"},
      {86399, "23h 59m"},
      {86400, "01d 00h"},
      {90061, "01d 01h"},
      {-5, "00m -05s"},
      {4294967296 + 30, "00d 00h"},  // compared as 64-bit, computed on the low 32 bits
  };
  for (auto [t, text] : cases) EXPECT_EQ(TimeConstant::FormatTime(t), text) << t;
  // Hours are not wrapped at a day: 25 * 3600 + 61 is 90061.
  EXPECT_EQ(TimeConstant::FormatTimeFull(90061), "25:01:01");
  EXPECT_EQ(TimeConstant::FormatTimeFull(5), "00:00:05");
}

}  // namespace
