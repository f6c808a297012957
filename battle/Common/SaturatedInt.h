#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// A whole float as an int, held to the int range (NaN gives 0): hit points and hits can exceed it.
inline int SaturatedInt(float wholeValue) {
  constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
  if (std::isnan(wholeValue)) return 0;
  if (wholeValue >= kLimit) return std::numeric_limits<int>::max();
  if (wholeValue <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(wholeValue);
}

// The same for 64-bit balances, cut toward zero.
inline std::int64_t SaturatedInt64(float value) {
  constexpr float kLimit = 9223371487098961920.0f;  // the largest float below 2^63
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}
