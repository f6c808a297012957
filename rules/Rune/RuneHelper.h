#pragma once
#include <vector>

#include "core/Data/ResourceData.h"
#include "rules/GameData/RuneDataConfig.h"

// Rules of the rune collection over the rune table.
class RuneHelper {
 public:
  // The option rows named by the rune's opts, in that order: nullptr where the option table has no such id, and an
  // empty list for a rune the table lacks.
  static std::vector<const OptInfo*> GetListOpt(int runeId);

  // The cumulative fragment threshold of a level (first common row); the largest int at the top level.
  static int GetRequiredFragmentToLevel(int level);
  // The current player owns the rune and holds enough fragments for its next level.
  static bool CanUpgradeRune(int runeId);
  // The price of a single draw (first common row).
  static ResourceData GetCostSmallGacha();
};
