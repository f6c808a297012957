/*
 * Pins the exact text produced by number formats, by float and double printing and by templates
 * with numbered placeholders. FormatArg keeps the type of the value it wraps, and that type
 * decides which formats are allowed and how many digits count. A format or template that cannot be
 * used throws FormatError instead of giving partial text. Number formats are checked first, since
 * placeholders such as {0:D2} rely on them.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/Utilities/TextFormat.h"

namespace {

// The type of value matters as much as its number: 2.5f and 2.5, or an int and a std::int64_t, are
// different inputs.
struct Case {
  FormatArg value;
  const char* format;
  const char* expected;
};

TEST(TextFormatTest, NumberFormats) {
  // A copy, so the two changes below do not reach the current settings.
  NumberFormatInfo boost = NumberFormatInfo::Current();
  boost.currencyGroupSeparator = ".";
  boost.currencySymbol = "";
  // D pads the digits without counting the sign, so -5 becomes -005. X writes a negative int as
  // 32-bit two's complement, and F2 drops the sign of a value that rounds to zero. The last row is
  // 2^53 + 1, which a double cannot hold, so it shows that integers are not converted on the way.
  const Case cases[] = {
      {7, "D2", "07"},         {123, "D2", "123"},      {-5, "D3", "-005"},
      {5, "00", "05"},         {62, "00", "62"},        {0, "00", "00"},
      {1.5, "0.##", "1.5"},    {10.0, "0.##", "10"},    {9.999, "0.##", "10"},
      {1.005, "0.##", "1.01"},  // 15 digits first: 1.005 -> half away from zero
      {0.004, "0.##", "0"},    {-2.5, "0.##", "-2.5"},  {1234567, "#,##0", "1,234,567"},
      {1.25, "F2", "1.25"},    {2.5f, "F0", "3"},       {10.0, "F3", "10.000"},
      {-0.001, "F2", "0.00"},  {12345, "N0", "12,345"}, {0.3f * 100, "F2", "30.00"},
      {255, "X2", "FF"},       {10, "x2", "0a"},        {-1, "X", "FFFFFFFF"},
      {100.0, "0%", "10000%"}, {1234.5, "G", "1234.5"}, {1e20, "G", "1E+20"},
      {0.0001, "G", "0.0001"}, {0.00001, "G", "1E-05"}, {std::int64_t{9007199254740993}, "", "9007199254740993"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format << " -> " << c.expected;

  EXPECT_EQ(FormatArg(12345).ToString("C0", boost), "12.345");
  EXPECT_EQ(FormatArg(0.5).ToString("C2", boost), "0.50");
  // The last dot is the decimal point; only the group separator was changed.
  EXPECT_EQ(FormatArg(1234567.891).ToString("C1", boost), "1.234.567.9");
  // D accepts integers only, and Q is not a known format letter.
  EXPECT_THROW(FormatArg(1.5).ToString("D2"), FormatError);
  EXPECT_THROW(FormatArg(1).ToString("Q"), FormatError);
}

TEST(TextFormatTest, FloatTextUsesSevenSignificantDigits) {
  // The float product is really 30.000002; seven digits round that away.
  EXPECT_EQ(TextFormat::FloatText(0.3f * 100), "30");
  EXPECT_EQ(TextFormat::FloatText(0.1f), "0.1");
  EXPECT_EQ(TextFormat::FloatText(1.0f / 3), "0.3333333");
  EXPECT_EQ(TextFormat::FloatText(-2.5f), "-2.5");
  EXPECT_EQ(TextFormat::FloatText(123456789.0f), "1.234568E+08");
  // The double sum is 0.30000000000000004 and needs its own, longer limit to read as 0.3.
  EXPECT_EQ(TextFormat::DoubleText(0.1 + 0.2), "0.3");
  EXPECT_EQ(TextFormat::FloatText(0.0f), "0");
}

TEST(TextFormatTest, ShortestTextReadsBack) {
  EXPECT_EQ(TextFormat::ShortestText(0.3f), "0.3");
  // Unlike FloatText, this keeps as many digits as it takes to parse back to the same float.
  EXPECT_EQ(TextFormat::ShortestText(0.3f * 100), "30.000002");
  for (float f : {0.1f, 1.0f / 3, 123456.789f, 1e-7f, 3.4e38f})
    EXPECT_EQ(std::strtof(TextFormat::ShortestText(f).c_str(), nullptr), f);
  EXPECT_EQ(TextFormat::ShortestText(0.1), "0.1");
}

TEST(TextFormatTest, DifferencesOfTableValuesReadAsTheTablesWriteThem) {
  // Plain float subtraction of 2 from 2.15f prints as 0.1500001 in seven digits. Difference has to
  // give a value that prints as 0.15.
  const std::tuple<float, float, const char*> cases[] = {
      {2.15f, 2, "0.15"}, {2, 2.15f, "-0.15"}, {0.3f, 0.1f, "0.2"}, {5, 2.5f, "2.5"}, {1e-7f, 0, "1E-07"}};
  for (auto [minuend, subtrahend, text] : cases)
    EXPECT_EQ(TextFormat::FloatText(TextFormat::Difference(minuend, subtrahend)), text) << minuend << " " << subtrahend;
}

TEST(TextFormatTest, CompositeFormat) {
  EXPECT_EQ(TextFormat::Format("{0:D2}m {1:D2}s", 5, 7), "05m 07s");
  EXPECT_EQ(TextFormat::Format("{0:00}:{1:00}", 62, 5), "62:05");
  EXPECT_EQ(TextFormat::Format("age_name_{0}", 3), "age_name_3");
  EXPECT_EQ(TextFormat::Format("{1} and {0}", "a", std::string("b")), "b and a");
  // Doubled braces stand for one literal brace, so this reads as {, then the argument, then }.
  EXPECT_EQ(TextFormat::Format("{{{0}}}", 1), "{1}");
  // A positive width aligns right and a negative one left.
  EXPECT_EQ(TextFormat::Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
  EXPECT_EQ(TextFormat::Format("x{0}", 0.3f * 100), "x30");
  EXPECT_EQ(TextFormat::Format("{0}", true), "True");
  EXPECT_EQ(TextFormat::Format("no args"), "no args");
  // The three failures are an index with no argument, a placeholder left open and a single closing
  // brace.
  EXPECT_THROW(TextFormat::Format("{1}", 1), FormatError);
  EXPECT_THROW(TextFormat::Format("{0", 1), FormatError);
  EXPECT_THROW(TextFormat::Format("}", 1), FormatError);
}

TEST(TextFormatTest, ArgumentIndicesOfAFormat) {
  using Indices = std::set<std::size_t>;
  EXPECT_EQ(TextFormat::ArgumentIndices("Send {0}: {1}/{2}"), (Indices{0, 1, 2}));
  // Width and format are skipped, and a repeated index counts once.
  EXPECT_EQ(TextFormat::ArgumentIndices("{1:D2} {0,4} {1}"), (Indices{0, 1}));
  EXPECT_EQ(TextFormat::ArgumentIndices("{{0}} <sprite index=1>"), Indices{});
  EXPECT_THROW(TextFormat::ArgumentIndices("Level {0"), FormatError);
  EXPECT_THROW(TextFormat::ArgumentIndices("Level {x}"), FormatError);
}

}  // namespace
