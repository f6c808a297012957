#pragma once
#include <vector>

#include "app/autoplay/BattleRecord.h"

// What a tap that spends, claims, evolves, travels, collects or starts a fight changes in the player's record:
// every balance, the age and timeline, the upgrade levels, the unlocked units, the fight state and the collections
// (runes, skills and the equipped ones, talents, heroes and the battle hero, equipment and what is worn, the
// missions). Two equal marks around a tap mean the tap did nothing a player would count.
struct ProgressMark {
  Amounts balances;
  int timeline = 0;
  int age = 0;
  int foodLevel = 0;
  int baseHpLevel = 0;
  int unlockedUnits = 0;
  int gameState = 0;
  std::vector<std::int64_t> collections;

  static ProgressMark Now();
  bool operator==(const ProgressMark&) const = default;
};
