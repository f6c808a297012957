/*
 * Pins down the JSON wrapper: member order, error reports, limits on nesting and repeated names,
 * and floats that survive a trip through text. Most tests run text through Parse or TryParse and
 * compare what Dump writes back. The float tests go through RoundTrip, which chains FromFloat,
 * Dump, Parse and ToFloat, and compare bit patterns instead of values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "engine/io/Json.h"

namespace {

using engine::json::Dump;
using engine::json::FromFloat;
using engine::json::Json;
using engine::json::JsonError;
using engine::json::Parse;
using engine::json::ToFloat;
using engine::json::TryParse;

// Copies the bits instead of converting the number: 0x15ae43fd becomes about 7.04e-26, where a
// cast would give about 3.6e8.
float FloatFromBits(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::uint32_t BitsOf(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

float RoundTrip(float value) { return ToFloat(Parse(Dump(FromFloat(value)))); }

TEST(Json, MembersKeepTheirOrderThroughParseAndDump) {
  // The names are out of order both as text and as numbers, so a sorting container would fail the
  // comparison.
  const std::string text = R"({"b":1,"a":[true,null],"9":{"z":"x","y":0},"10":-2})";
  EXPECT_EQ(Dump(Parse(text)), text);

  Json built;
  built["zeta"] = 1;
  built["alpha"] = 2;
  built["zeta"] = 3;  // a replaced value keeps its place
  EXPECT_EQ(Dump(built), R"({"zeta":3,"alpha":2})");
}

TEST(Json, BadTextGivesAClearErrorNotACrash) {
  for (const char* text : {"", "{", R"({"a":})", "{} extra", "[1,]", "nul", "{\"a\":1,}"}) {
    std::string error;
    EXPECT_FALSE(TryParse(text, &error)) << text;
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_THROW(Parse(text), JsonError) << text;
  }
}

TEST(Json, NestingPastTheLimitIsRefusedBeforeItIsBuilt) {
  auto nested = [](std::size_t depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
  };
  // The limit itself is still accepted; the first refused depth is one more.
  EXPECT_NO_THROW(Parse(nested(engine::json::MaxDepth, '[', ']')));
  EXPECT_THROW(Parse(nested(engine::json::MaxDepth + 1, '[', ']')), JsonError);
  std::string deepObjects;
  // The objects are closed properly further down, so depth is the sole reason to refuse this text.
  // The arrays in the last check are never closed and must be refused as well.
  for (int i = 0; i < 110000; ++i) deepObjects += "{\"a\":";
  std::string error;
  EXPECT_FALSE(TryParse(deepObjects + "1" + std::string(110000, '}'), &error));
  EXPECT_NE(error.find("nesting deeper than"), std::string::npos) << error;
  EXPECT_THROW(Parse(std::string(110000, '[')), JsonError);
}

TEST(Json, ParseErrorsNameLineAndColumnButNeverTheTextRead) {
  const std::string secret = "s3cr3tK3y";
  // Each text breaks on its second line, at or near the secret, where a message quoting the input
  // would reveal it.
  const std::string texts[] = {
      "{\n  \"key\": \"" + secret + "\t\"\n}",    // a tab inside the text
      "{\n  \"key\": \"" + secret + "\x01\"\n}",  // a control character
      "{\n  \"key\": \"" + secret + "\\q\"\n}",   // a bad escape
      "{\n  \"key\": \"" + secret,                // never closed
      "{\n  \"key\": \"" + secret + "\xff\"\n}",  // not UTF-8
      "{\n  \"key\": \"" + secret + "\" x\n}",    // junk just after it
      "{\n  \"key\": " + secret + "\n}",          // not quoted
      "{\n  \"key\": 1e999" + secret + "\n}",     // a number out of range
  };
  for (const auto& text : texts) {
    std::string error;
    EXPECT_FALSE(TryParse(text, &error));
    // Looks for the first six characters only, so a message that cuts the secret short is caught
    // too.
    EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
    EXPECT_NE(error.find("line 2, column "), std::string::npos) << error;
  }
}

TEST(Json, ARepeatedMemberKeepsItsFirstPlaceWithTheLastValueOrIsRefused) {
  EXPECT_EQ(Dump(Parse(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
  EXPECT_THROW(Parse(R"({"a":1,"b":{"c":1,"c":2}})", engine::json::DuplicateKeys::Refuse), JsonError);
  // Names must be unique within one object; "c" in two sibling objects is no repeat.
  EXPECT_NO_THROW(Parse(R"({"a":{"c":1},"b":{"c":2}})", engine::json::DuplicateKeys::Refuse));

  // Large objects find their members through an index: order, replacement and refusal hold there too.
  std::string large = "{";
  // Leaves a trailing comma so that each check can append one more, repeated member and the
  // closing brace. The 200001 members written then give 200000, with "7" holding -7.
  for (int i = 0; i < 200000; ++i) large += "\"" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  Json parsed = Parse(large + "\"7\":-7}");
  ASSERT_EQ(parsed.size(), 200000u);
  const auto& members = parsed.get_ref<const Json::object_t&>();
  EXPECT_EQ(members.front().first, "0");
  EXPECT_EQ(members.back().first, "199999");
  EXPECT_EQ(parsed["7"], -7);
  // Repeats the last name written, so the refusal has to work when the object is at its largest.
  EXPECT_THROW(Parse(large + "\"199999\":0}", engine::json::DuplicateKeys::Refuse), JsonError);
}

TEST(Json, DumpOfTextThatIsNotUtf8Throws) {
  Json value = {{"name", std::string("\xff\xfe")}};
  EXPECT_THROW(Dump(value), JsonError);
}

struct FloatCase {
  float value;
  const char* text;
};

TEST(Json, FloatsAreWrittenInTheShortestFormThatReadsBack) {
  // Whole numbers keep ".0", and the rows reach both ends of the range: the smallest subnormal and
  // the largest finite float.
  const FloatCase cases[] = {
      {0.3f, "0.3"},
      {0.1f, "0.1"},
      {-0.05f, "-0.05"},
      {1.0f, "1.0"},
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {16777216.0f, "16777216.0"},
      {123456.79f, "123456.79"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      // Its shortest text, 7.038531e-26, reads through double into the neighbouring float.
      {FloatFromBits(0x15ae43fd), "7.0385307e-26"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(Dump(FromFloat(c.value)), c.text);
    // Compares bits because 0.0f == -0.0f, so a lost sign would pass a comparison of values.
    EXPECT_EQ(BitsOf(RoundTrip(c.value)), BitsOf(c.value)) << c.text;
  }
}

TEST(Json, EveryFloatOfASampleReadsBackExactly) {
  // The fixed seed gives the same sample on each run, so a failure can be repeated.
  std::mt19937 bitsSource(12345);
  for (int i = 0; i < 50000; ++i) {
    float value = FloatFromBits(static_cast<std::uint32_t>(bitsSource()));
    // Random bits can form an infinity or NaN, which FromFloat turns into null and ToFloat then
    // rejects.
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(BitsOf(RoundTrip(value)), BitsOf(value)) << value;
  }
}

TEST(Json, NonFiniteFloatsBecomeNull) {
  EXPECT_TRUE(FromFloat(std::numeric_limits<float>::quiet_NaN()).is_null());
  EXPECT_TRUE(FromFloat(-std::numeric_limits<float>::infinity()).is_null());
}

TEST(Json, ToFloatReadsAnyNumberAndRejectsOtherKinds) {
  EXPECT_EQ(ToFloat(Parse("0.3")), 0.3f);
  EXPECT_EQ(ToFloat(Parse("5")), 5.0f);
  EXPECT_EQ(ToFloat(Parse("-7")), -7.0f);
  EXPECT_EQ(ToFloat(Parse("1e2")), 100.0f);
  EXPECT_EQ(ToFloat(Parse("3.4028235e+38")), std::numeric_limits<float>::max());
  // This lies above the largest float but nearer to it than to the next step, 2^128, so it rounds
  // back to the maximum. 3.4028236e+38 in the list below is past the midpoint, about
  // 3.40282357e+38, and is refused.
  EXPECT_EQ(ToFloat(Parse("-3.40282356e+38")), -std::numeric_limits<float>::max());
  for (const char* text : {"\"0.3\"", "null", "true", "[1]", "3.4028236e+38", "-1e39", "1e400"})
    EXPECT_THROW(ToFloat(Parse(text)), JsonError) << text;
}

}  // namespace
