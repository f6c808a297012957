/*
 * Reads single members of a JSON object and refuses any that are absent, of the wrong type or out
 * of range. Each reader looks its value up through Member, checks it, and reports failure as
 * std::runtime_error with the key in the text.
 */
#include "app/simulate/CheckedJson.h"

#include <cmath>
#include <stdexcept>

namespace {

// The reference points into `object` and is good only while that lives.
const engine::json::Json& Member(const engine::json::Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) throw std::runtime_error(std::string("no ") + key);
  return *it;
}

}  // namespace

std::int64_t WholeMember(const engine::json::Json& object, const char* key, std::int64_t low, std::int64_t high) {
  const auto& v = Member(object, key);
  if (!v.is_number_integer()) throw std::runtime_error(std::string(key) + " is not a whole number");
  // A number above the signed range reads as unsigned; compared as such it never wraps below `high`.
  const bool inRange = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(high) &&
                                                    static_cast<std::int64_t>(v.get<std::uint64_t>()) >= low
                                              : v.get<std::int64_t>() >= low && v.get<std::int64_t>() <= high;
  // With low -5 and high 100, 18446744073709551615 fails the unsigned comparison; cast to signed
  // first, it would be -1 and pass.
  if (!inRange)
    throw std::runtime_error(std::string(key) + " " + v.dump() + " is out of range (" + std::to_string(low) + " to " +
                             std::to_string(high) + ")");
  return v.get<std::int64_t>();
}

float SecondsMember(const engine::json::Json& object, const char* key) {
  const auto& v = Member(object, key);
  float seconds = 0;
  // Conversion errors are rethrown with the key in front, so callers have one exception type to
  // catch.
  try {
    seconds = engine::json::ToFloat(v);
  } catch (const engine::json::JsonError& e) {
    throw std::runtime_error(std::string(key) + ": " + e.what());
  }
  // NaN is not below 0, so the finite test is what refuses it.
  if (!std::isfinite(seconds) || seconds < 0)
    throw std::runtime_error(std::string(key) + " " + v.dump() + " is not 0 or more");
  return seconds;
}

std::string TextMember(const engine::json::Json& object, const char* key) {
  const auto& v = Member(object, key);
  if (!v.is_string()) throw std::runtime_error(std::string(key) + " is not a text");
  return v.get<std::string>();
}
