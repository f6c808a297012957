#pragma once
#include <string>
#include <vector>

#include "core/Data/ResourceData.h"

// The small reward of a timeline step (evolving, travelling, skipping a timeline).
struct TimelineReward {
  // "reward_text", ": ", then each Essence and TalentToken amount with its icon of the text sprite sheet, without
  // separators. Other resources are granted but not listed.
  static std::string Text(const std::vector<ResourceData>& rewards);
  // Each entry in order: added to the balance, then flown to its counter from the screen's centre.
  static void Grant(const std::vector<ResourceData>& rewards);
};
