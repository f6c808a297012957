/*
 * Checks the helpers that read typed values out of a cloud document and those that build maps and
 * lists for one. The readers share one rule: an absent field gives the default, while a field of
 * the wrong kind throws, so damaged data is not mistaken for missing data.
 */
#include <gtest/gtest.h>

#include "core/Data/Sync/FirestoreUtils.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceClock.h"

namespace {

const CloudValue Fields = {
    {"name", "Ann"},       {"count", 7},
    {"big", 9000000000LL}, {"on", true},
    {"list", {1, 2}},      {"when", CloudCodec<DateTime>::Write(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc))}};

TEST(FirestoreUtilsTest, ReadersTakeTheStoredKindOrTheirDefault) {
  EXPECT_EQ(FirestoreUtils::ToString(Fields, "name", "-"), "Ann");
  // Text is the lenient case: a stored number is turned into its digits instead of being refused.
  EXPECT_EQ(FirestoreUtils::ToString(Fields, "count", "-"), "7");
  EXPECT_EQ(FirestoreUtils::ToString(Fields, "none", "-"), "-");
  EXPECT_EQ(FirestoreUtils::ToInt(Fields, "count", -1), 7);
  EXPECT_EQ(FirestoreUtils::ToInt(Fields, "none", -1), -1);
  EXPECT_EQ(FirestoreUtils::ToLong(Fields, "big", 0), 9000000000LL);
  EXPECT_TRUE(FirestoreUtils::ToBool(Fields, "on", false));
  EXPECT_TRUE(FirestoreUtils::ToBool(Fields, "none", true));
  EXPECT_EQ(FirestoreUtils::ToList(Fields, "list"), CloudValue({1, 2}));
  EXPECT_EQ(FirestoreUtils::ToList(Fields, "none"), CloudValue::array());
  EXPECT_EQ(FirestoreUtils::ToDateTime(Fields, "when"), DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc));

  // 9000000000 exceeds the 32-bit maximum of 2147483647. Cutting it to 32 bits would give
  // 410065408, a plausible but wrong number, so the reader has to throw.
  EXPECT_THROW(FirestoreUtils::ToInt(Fields, "big", 0), RecordFormatError);
  EXPECT_THROW(FirestoreUtils::ToBool(Fields, "count", false), RecordFormatError);
  EXPECT_THROW(FirestoreUtils::ToLong(Fields, "name", 0), RecordFormatError);
  EXPECT_THROW(FirestoreUtils::ToList(Fields, "name"), RecordFormatError);
}

TEST(FirestoreUtilsTest, AnAbsentDateReadsAsNow) {
  engine::Engine engine;
  // The fake clock fixes "now", so the default can be compared exactly.
  engine::DeviceClock::Current().SetFake(std::chrono::sys_days(std::chrono::year(2030) / 1 / 2));
  EXPECT_EQ(FirestoreUtils::ToDateTime(Fields, "none"), DateTime(2030, 1, 2, 0, 0, 0, DateTimeKind::Utc));
}

TEST(FirestoreUtilsTest, BuildersKeyByPositionOrByKeyText) {
  EXPECT_EQ(FirestoreUtils::ConvertToDictionary(std::vector<std::string>{"a", "b"}),
            (CloudValue{{"0", "a"}, {"1", "b"}}));
  // Key 12 goes in before 3 and stays first in the text, so the entries are not sorted by number.
  engine::OrderedMap<int, int> map{{12, 1}, {3, 2}};
  EXPECT_EQ(engine::json::Dump(FirestoreUtils::ConvertToDictionary(map)), R"({"12":1,"3":2})");
  EXPECT_EQ(FirestoreUtils::ConvertToList(std::vector<int>{5, 6}), CloudValue({5, 6}));
}

}  // namespace
