/*
 * Pins how a DateTime travels to and from ISO text and the cloud's timestamp object. Valid values
 * go out and come back equal, while malformed input must end in RecordFormatError. The cases need
 * no engine or clock, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "core/Data/Records/CloudDocument.h"

TEST(RecordDate, IsoTextInUtcWithFractionOnlyAsFarAsNeeded) {
  struct Case {
    DateTime value;
    const char* text;
  };
  const Case cases[] = {
      {DateTime(1970, 1, 5, 0, 0, 0, DateTimeKind::Utc), "1970-01-05T00:00:00Z"},
      {DateTime(2024, 2, 29, 23, 59, 58, 500, DateTimeKind::Utc), "2024-02-29T23:59:58.5Z"},
      {DateTime(2024, 2, 29, 23, 59, 58, DateTimeKind::Utc).AddTicks(1), "2024-02-29T23:59:58.0000001Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTimeToIsoText(c.value), c.text);
    // Starts from the literal text, so reading is checked apart from what the writer produced.
    DateTime back = DateTimeFromIsoText(c.text);
    EXPECT_EQ(back, c.value) << c.text;
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  }
}

TEST(RecordDate, ReadsOffsetsAndRejectsOtherText) {
  // 09:00 at two hours ahead of UTC is 07:00 UTC.
  EXPECT_EQ(DateTimeFromIsoText("2024-03-01T09:00:00+02:00"), DateTime(2024, 3, 1, 7, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(DateTimeFromIsoText("2024-03-01T09:00:00").Kind(), DateTimeKind::Unspecified);
  for (const char* bad : {"", "2024-03-01", "2024-13-01T00:00:00Z", "yesterday", "2024-03-01T09:00:00Zjunk"})
    EXPECT_THROW(DateTimeFromIsoText(bad), RecordFormatError) << bad;
}

TEST(RecordDate, FractionDigitsPastTheTickAreDroppedAndAnOverLongTextIsRefused) {
  // A tick is 100 ns, so seven digits fit: 1234567 is kept and the final 89 is cut off.
  EXPECT_EQ(DateTimeFromIsoText("2024-03-01T09:00:00.123456789Z"),
            DateTime(2024, 3, 1, 9, 0, 0, DateTimeKind::Utc).AddTicks(1234567));
  std::string longFraction = "2024-03-01T09:00:00." + std::string(26000, '1') + "Z";
  EXPECT_THROW(DateTimeFromIsoText(longFraction), RecordFormatError);
  for (const char* bad : {"2024-03-01T09:00:00.Z", "2024-03-01T09:00:00+0200", "+024-03-01T09:00:00Z"})
    EXPECT_THROW(DateTimeFromIsoText(bad), RecordFormatError) << bad;
}

TEST(RecordDate, CloudTimestampRoundTrip) {
  DateTime value = DateTime(1970, 1, 5, 0, 0, 1, 250, DateTimeKind::Utc);
  CloudValue stamp = CloudCodec<DateTime>::Write(value);
  // 1970-01-05 is four days after 1970-01-01, so 4 * 86400 + 1 = 345601 seconds, and 250 ms is
  // 250000000 ns.
  EXPECT_EQ(stamp.dump(), R"({"$timestamp":{"seconds":345601,"nanos":250000000}})");
  EXPECT_EQ(CloudCodec<DateTime>::Read(stamp), value);
  // Year 1 lies before 1970, so its seconds are negative.
  EXPECT_EQ(CloudCodec<DateTime>::Read(CloudCodec<DateTime>::Write(DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Utc))),
            DateTime(1, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  // Counted in 100 ns ticks, this many seconds would overflow 64 bits.
  EXPECT_THROW(CloudCodec<DateTime>::Read(CloudValue{{"$timestamp", {{"seconds", INT64_MAX}}}}), RecordFormatError);
  EXPECT_THROW(CloudCodec<DateTime>::Read(CloudValue("2024-01-01")), RecordFormatError);
}

TEST(RecordDate, ACloudTimestampOfTheWrongShapeIsABadValueNotAJsonFault) {
  for (const char* bad : {R"({"$timestamp":1709251200})", R"({"$timestamp":[1709251200,0]})",
                          R"({"$timestamp":"1709251200"})", R"({"$timestamp":{"seconds":"1709251200"}})"})
    EXPECT_THROW(CloudCodec<DateTime>::Read(CloudValue::parse(bad)), RecordFormatError) << bad;
}
