/*
 * Converts dates to and from the ISO text of the device form and the seconds and nanos of the
 * cloud timestamp. Both writers first bring the value to UTC and work in ticks of 100 nanoseconds.
 * The text reader walks the string strictly from left to right, then applies fraction and zone
 * offset in one step. Input that doesn't fit ends in RecordFormatError in both readers.
 */
#include <cstdio>

#include "core/Data/Records/CloudDocument.h"

namespace {

// Unspecified values come from the game clock's UTC arithmetic, so they are written as UTC, not shifted.
DateTime AsUtc(const DateTime& value) {
  if (value.Kind() == DateTimeKind::Local) return value.ToUniversalTime();
  return DateTime::SpecifyKind(value, DateTimeKind::Utc);
}

}  // namespace

std::string DateTimeToIsoText(const DateTime& value) {
  DateTime utc = AsUtc(value);
  char text[48];
  int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", utc.Year(), utc.Month(), utc.Day(),
                        utc.Hour(), utc.Minute(), utc.Second());
  std::string out(text, static_cast<std::size_t>(n));
  auto fraction = static_cast<int>(utc.Ticks() % TimeSpan::TicksPerSecond);
  if (fraction != 0) {
    std::snprintf(text, sizeof text, ".%07d", fraction);
    // Half a second gives .5000000 and is cut to .5; the loop stops because a nonzero fraction has
    // a nonzero digit.
    std::string digits(text);
    while (digits.back() == '0') digits.pop_back();
    out += digits;
  }
  return out + "Z";
}

namespace {

// Longest date text read: the 28 characters of a full date with seven fraction digits and an offset, with room for
// a few more fraction digits. Saved text is outside data; anything longer is refused before it is looked at.
constexpr std::size_t MaxDateText = 48;

// Reads "yyyy-MM-ddTHH:mm:ss[.f+][Z|+hh:mm|-hh:mm]" left to right, one character at a time.
class IsoReader {
 public:
  explicit IsoReader(const std::string& text) : text(text) {}

  // Reads exactly count digits and fails on a shorter run, so months and days need their leading
  // zero.
  int Digits(int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
      if (!IsDigit()) Fail();
      value = value * 10 + (text[pos++] - '0');
    }
    return value;
  }
  void Expect(char c) {
    if (!Take(c)) Fail();
  }
  // Moves on only when the character matches, which lets the caller try optional parts one after
  // another.
  bool Take(char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
  }
  bool IsDigit() const { return pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; }
  bool AtEnd() const { return pos == text.size(); }
  // Ticks of the fraction after the dot: its first seven digits, at least one digit; later digits are dropped.
  std::int64_t FractionTicks() {
    if (!IsDigit()) Fail();
    std::int64_t ticks = 0;
    int digits = 0;
    for (; IsDigit(); ++pos, ++digits)
      if (digits < 7) ticks = ticks * 10 + (text[pos] - '0');
    // Pads a short fraction to tick precision: .25 is read as 25 and becomes 2500000 ticks.
    for (; digits < 7; ++digits) ticks *= 10;
    return ticks;
  }
  [[noreturn]] void Fail() const { throw RecordFormatError("not an ISO 8601 date: " + text); }

 private:
  // Only a reference is held, so the text must outlive the reader.
  const std::string& text;
  std::size_t pos = 0;
};

}  // namespace

DateTime DateTimeFromIsoText(const std::string& text) {
  if (text.size() > MaxDateText)
    throw RecordFormatError("date text too long (" + std::to_string(text.size()) + " characters)");
  IsoReader in(text);
  int year = in.Digits(4);
  in.Expect('-');
  int month = in.Digits(2);
  in.Expect('-');
  int day = in.Digits(2);
  in.Expect('T');
  int hour = in.Digits(2);
  in.Expect(':');
  int minute = in.Digits(2);
  in.Expect(':');
  int second = in.Digits(2);
  std::int64_t fraction = in.Take('.') ? in.FractionTicks() : 0;
  bool hasZone = false;
  std::int64_t offset = 0;
  if (in.Take('Z')) {
    hasZone = true;
  } else if (bool plus = in.Take('+'); plus || in.Take('-')) {
    hasZone = true;
    int hours = in.Digits(2);
    in.Expect(':');
    offset = (hours * 60 + in.Digits(2)) * TimeSpan::TicksPerMinute;
    // A zone ahead of UTC is subtracted: 12:00+02:00 becomes 10:00 UTC. For a minus sign the
    // positive offset is added.
    if (plus) offset = -offset;
  }
  if (!in.AtEnd()) in.Fail();
  try {
    DateTime value(year, month, day, hour, minute, second, hasZone ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    return value.AddTicks(fraction + offset);
  } catch (const std::out_of_range&) {
    // MemberRepairs catches RecordFormatError but not std::out_of_range, so without this
    // translation one impossible date, such as month 13, would end the whole load.
    throw RecordFormatError("date out of range: " + text);
  }
}

CloudValue CloudCodec<DateTime>::Write(const DateTime& v) {
  std::int64_t ticks = AsUtc(v).Ticks() - DateTime::UnixEpochTicks;
  std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
  std::int64_t rest = ticks % TimeSpan::TicksPerSecond;
  // Division rounds toward zero, so dates before 1970 need a borrow to keep nanos non-negative.
  // One tick before the epoch gives 0 and -1, which becomes second -1 with 9999999 ticks, or
  // 999999900 nanos.
  if (rest < 0) {
    seconds -= 1;
    rest += TimeSpan::TicksPerSecond;
  }
  return CloudValue{{"$timestamp", {{"seconds", seconds}, {"nanos", rest * 100}}}};
}

DateTime CloudCodec<DateTime>::Read(const CloudValue& in) {
  if (!in.is_object() || !in.contains("$timestamp")) throw RecordFormatError("expected a timestamp");
  const CloudValue& stamp = in["$timestamp"];
  if (!stamp.is_object()) throw RecordFormatError("expected a timestamp");
  // A missing part counts as 0.
  auto seconds = ReadJson<std::int64_t>(stamp.value("seconds", CloudValue(0)));
  auto nanos = ReadJson<std::int64_t>(stamp.value("nanos", CloudValue(0)));
  if (nanos < 0 || nanos >= 1000000000) throw RecordFormatError("timestamp nanos out of range");
  // Bounding the seconds first keeps the multiplication below from overflowing; the DateTime
  // constructor then refuses what is still outside its range.
  constexpr std::int64_t limit = DateTime::MaxTicks / TimeSpan::TicksPerSecond;
  if (seconds < -limit || seconds > limit) throw RecordFormatError("timestamp out of range");
  try {
    // Nanos finer than a tick are dropped: 150 becomes 1 tick.
    return DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond + nanos / 100, DateTimeKind::Utc);
  } catch (const std::out_of_range&) {
    throw RecordFormatError("timestamp out of range");
  }
}
