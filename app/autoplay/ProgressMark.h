#pragma once
#include <cstdint>
#include <vector>

// What a tap that spends, claims, evolves, travels or starts a fight changes in the player's record: every balance,
// the age and timeline, the upgrade levels, the unlocked units and the fight state. Two equal marks around a tap
// mean the tap did nothing a player would count.
struct ProgressMark {
  std::vector<std::int64_t> balances;
  int timeline = 0;
  int age = 0;
  int foodLevel = 0;
  int baseHpLevel = 0;
  int unlockedUnits = 0;
  int gameState = 0;

  static ProgressMark Now();
  bool operator==(const ProgressMark&) const = default;
};
