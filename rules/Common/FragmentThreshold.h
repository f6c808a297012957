#pragma once
#include <cstddef>
#include <limits>
#include <vector>

// The fragments an item (equipment, rune, skill) of a level must hold to level up. The thresholds are cumulative
// totals, so fragments are never spent; past the end of the list the item is at its top level and no count
// reaches the threshold.
inline int RequiredFragmentToLevel(const std::vector<int>& thresholds, int level) {
  if (level < 0) return 0;
  if (static_cast<std::size_t>(level) < thresholds.size()) return thresholds[static_cast<std::size_t>(level)];
  return std::numeric_limits<int>::max();
}
