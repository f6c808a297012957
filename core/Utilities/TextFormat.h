#pragma once
#include <concepts>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"

// Separators and symbols a number format uses. Current() is the game's culture (en-US); the boost displays use
// their own copy with other currency separators.
struct NumberFormatInfo {
  std::string negativeSign = "-";
  std::string numberDecimalSeparator = ".";
  std::string numberGroupSeparator = ",";
  int numberDecimalDigits = 2;
  std::string currencyDecimalSeparator = ".";
  std::string currencyGroupSeparator = ",";
  std::string currencySymbol = "$";
  int currencyDecimalDigits = 2;
  std::string percentSymbol = "%";

  static const NumberFormatInfo& Current();
};

// A malformed composite format string or a number format that does not fit the value.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of a composite format string: an integer, a float, a double, a text, a bool or an enumeration
// (shown by its member name).
class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Float, Double, Text, Bool };

  template <std::signed_integral T>
  FormatArg(T v) : kind(Kind::Signed), i(v), bits(sizeof(T) * 8) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool>) FormatArg(T v) : kind(Kind::Unsigned), u(v), bits(sizeof(T) * 8) {}
  FormatArg(bool v) : kind(Kind::Bool), b(v) {}
  FormatArg(float v) : kind(Kind::Float), d(v) {}
  FormatArg(double v) : kind(Kind::Double), d(v) {}
  FormatArg(std::string v) : kind(Kind::Text), text(std::move(v)) {}
  FormatArg(std::string_view v) : kind(Kind::Text), text(v) {}
  FormatArg(const char* v) : kind(Kind::Text), text(v ? v : "") {}
  template <class E>
  requires std::is_enum_v<E> && requires { engine::EnumNames<E>::values; }
  FormatArg(E v) : kind(Kind::Text), text(engine::EnumToString(v)) {}

  // The value formatted with a .NET-style numeric format ("D2", "F3", "C2", "0.##", ...); empty = default text.
  std::string ToString(std::string_view format = {}, const NumberFormatInfo& info = NumberFormatInfo::Current()) const;

 private:
  Kind kind;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0;
  bool b = false;
  int bits = 64;
  std::string text;
};

using FormatArgs = std::vector<FormatArg>;

// The game's one place for turning numbers into text. Numbers are first reduced to 15 significant digits (double)
// or 7 (float), so 0.3f * 100 shows as "30"; a format that cuts digits then rounds the remaining decimal digits
// half away from zero. Callers that must round half to even do so before formatting (std::nearbyint).
struct TextFormat {
  // Composite format: "{index[,alignment][:format]}", "{{" and "}}" for braces.
  static std::string Format(std::string_view format, const FormatArgs& args);
  template <class... A>
  static std::string Format(std::string_view format, const A&... args) {
    return Format(format, FormatArgs{FormatArg(args)...});
  }
  // The argument indices a composite format shows ({0} and {0:D2} both show 0); throws FormatError when malformed.
  static std::set<std::size_t> ArgumentIndices(std::string_view format);

  static std::string Number(std::int64_t value, std::string_view format = {},
                            const NumberFormatInfo& info = NumberFormatInfo::Current()) {
    return FormatArg(value).ToString(format, info);
  }
  static std::string Number(double value, std::string_view format = {},
                            const NumberFormatInfo& info = NumberFormatInfo::Current()) {
    return FormatArg(value).ToString(format, info);
  }
  static std::string Number(float value, std::string_view format = {},
                            const NumberFormatInfo& info = NumberFormatInfo::Current()) {
    return FormatArg(value).ToString(format, info);
  }

  // Player-facing default text of a float (up to 7 significant digits) and of a double (up to 15).
  static std::string FloatText(float value) { return FormatArg(value).ToString(); }
  static std::string DoubleText(double value) { return FormatArg(value).ToString(); }

  // The difference of two table values as a player reads it: each value counts with the decimals of its shortest
  // text, so 2.15 - 2 is 0.15 rather than the 0.1500001 of float arithmetic.
  static float Difference(float minuend, float subtrahend);

  // JSON text of a float or double: the shortest text that reads back to the same value.
  static std::string ShortestText(float value);
  static std::string ShortestText(double value);
};
