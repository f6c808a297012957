#include "engine/io/Json.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace engine::json {

Json Parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
}

std::optional<Json> TryParse(std::string_view text, std::string* error) {
  try {
    return Parse(text);
  } catch (const JsonError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string Dump(const Json& value) {
  try {
    return value.dump();
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
}

namespace {

// The double nearest to the text of value, when that double converts back to value.
std::optional<double> ReadsBack(float value, const char* text, const char* end) {
  double parsed = 0;
  std::from_chars(text, end, parsed);
  if (static_cast<float>(parsed) != value) return std::nullopt;
  return parsed;
}

}  // namespace

Json FromFloat(float value) {
  if (!std::isfinite(value)) return nullptr;
  // The JSON writer prints doubles in their shortest form, so store the double nearest to the float's shortest
  // decimal text rather than the float's exact binary value (which would print as 0.30000001192092896).
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  if (auto shortest = ReadsBack(value, text, end)) return *shortest;
  // A few floats (7.038531e-26f) have a shortest text whose nearest double rounds to the neighbouring float; take
  // the shortest precision that survives the trip through double, else the float's exact value.
  for (int precision = 1; precision <= 9; ++precision) {
    end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision).ptr;
    if (auto longer = ReadsBack(value, text, end)) return *longer;
  }
  return static_cast<double>(value);
}

float ToFloat(const Json& value) {
  if (!value.is_number()) throw JsonError(std::string("expected a number, got ") + value.type_name());
  // From halfway between the largest float and 2^128 on, a double rounds to infinity; below it, it rounds to a
  // float (the clamp keeps the conversion within the float range, where it is defined).
  constexpr double kFloatOverflow = 0x1.ffffffp127;
  double number = value.get<double>();
  if (!(std::fabs(number) < kFloatOverflow)) throw JsonError("number out of float range: " + value.dump());
  return static_cast<float>(std::clamp(number, double{-FLT_MAX}, double{FLT_MAX}));
}

}  // namespace engine::json
