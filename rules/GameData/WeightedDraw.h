#pragma once
#include <vector>

#include "engine/core/Random.h"

// The integer weighted draw of the design tables: r uniform in [0, total), subtract the weights in table order and
// take the first row after whose subtraction r is below 0. nullptr when the weights add up to 0 or less.
template <class T, class Weight>
const T* DrawByWeight(const std::vector<T>& rows, Weight&& weightOf) {
  int total = 0;
  for (const T& row : rows) total += weightOf(row);
  int r = engine::Random::Range(0, total);
  for (const T& row : rows) {
    r -= weightOf(row);
    if (r < 0) return &row;
  }
  return nullptr;
}
