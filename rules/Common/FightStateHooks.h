#pragma once
#include <functional>

#include "core/Data/GameEnums.h"

// What the rules read from and do to the state of the current fight. The fight state registers these at start-up;
// until then the rules see the lobby with no battle won, and a reset does nothing.
struct FightStateHooks {
  static inline std::function<GameState()> CurrentGameState = [] { return GameState::Lobby; };
  // Whether the last battle was won.
  static inline std::function<bool()> IsWin = [] { return false; };
  // Clears the fight state when the player moves to another timeline.
  static inline std::function<void()> ResetGameState = [] {};
};
