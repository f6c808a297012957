#pragma once
#include <cstdint>
#include <optional>

#include "app/autoplay/BattleRecord.h"

// Notices battles begin and end in the fight state, and what a report line says of each: the kind, where the
// player stood, the game seconds of the fight and the coins it earned (the double-coin offer included).
class BattleWatch {
 public:
  // Called after each frame; gives the battle that has just ended, once the game is back in the lobby.
  std::optional<BattleRecord> Observe();
  bool InBattle() const { return current.has_value(); }
  // Game seconds since the battle began (0 outside one).
  double Elapsed() const;

 private:
  std::optional<BattleRecord> current;
  double started = 0;
  bool fightOver = false;
  std::int64_t coinsBefore = 0;
};
