#include <cstdio>
#include <regex>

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
    std::string digits(text);
    while (digits.back() == '0') digits.pop_back();
    out += digits;
  }
  return out + "Z";
}

DateTime DateTimeFromIsoText(const std::string& text) {
  static const std::regex pattern(
      R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,7})\d*)?(Z|([+-])(\d{2}):(\d{2}))?)");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) throw RecordFormatError("not an ISO 8601 date: " + text);
  auto number = [&](int i) { return std::stoi(m[i].str()); };
  try {
    bool hasZone = m[8].matched;
    DateTime value(number(1), number(2), number(3), number(4), number(5), number(6),
                   hasZone ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    if (m[7].matched) {
      std::string digits = m[7].str();
      digits.resize(7, '0');
      value = value.AddTicks(std::stoll(digits));
    }
    if (m[9].matched) {
      std::int64_t offset = (number(10) * 60 + number(11)) * TimeSpan::TicksPerMinute;
      value = value.AddTicks(m[9].str() == "+" ? -offset : offset);
    }
    return value;
  } catch (const std::out_of_range&) {
    throw RecordFormatError("date out of range: " + text);
  }
}

CloudValue CloudCodec<DateTime>::Write(const DateTime& v) {
  std::int64_t ticks = AsUtc(v).Ticks() - DateTime::UnixEpochTicks;
  std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
  std::int64_t rest = ticks % TimeSpan::TicksPerSecond;
  if (rest < 0) {
    seconds -= 1;
    rest += TimeSpan::TicksPerSecond;
  }
  return CloudValue{{"$timestamp", {{"seconds", seconds}, {"nanos", rest * 100}}}};
}

DateTime CloudCodec<DateTime>::Read(const CloudValue& in) {
  if (!in.is_object() || !in.contains("$timestamp")) throw RecordFormatError("expected a timestamp");
  const CloudValue& stamp = in["$timestamp"];
  auto seconds = ReadJson<std::int64_t>(stamp.value("seconds", CloudValue(0)));
  auto nanos = ReadJson<std::int64_t>(stamp.value("nanos", CloudValue(0)));
  if (nanos < 0 || nanos >= 1000000000) throw RecordFormatError("timestamp nanos out of range");
  constexpr std::int64_t limit = DateTime::MaxTicks / TimeSpan::TicksPerSecond;
  if (seconds < -limit || seconds > limit) throw RecordFormatError("timestamp out of range");
  try {
    return DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond + nanos / 100, DateTimeKind::Utc);
  } catch (const std::out_of_range&) {
    throw RecordFormatError("timestamp out of range");
  }
}
