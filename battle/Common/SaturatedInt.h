#pragma once
#include <cmath>
#include <limits>

// A whole float as an int, held to the int range (NaN gives 0): hit points and hits can exceed it.
inline int SaturatedInt(float wholeValue) {
  constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
  if (std::isnan(wholeValue)) return 0;
  if (wholeValue >= kLimit) return std::numeric_limits<int>::max();
  if (wholeValue <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(wholeValue);
}
