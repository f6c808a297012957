#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/Data/GameEnums.h"

// Calls from the player records into parts of the game that sit above them (analytics, sign-in, the fight state). Each
// owner registers its function at start-up; until then the records get the neutral answer.
struct RecordHooks {
  // The platform's default sign-in method; no account is bound before the sign-in service registers it.
  static inline std::function<int()> DefaultAuthMethod = [] { return -1000; };
  // The "earn_resource" analytics event: category, name, id, source, source id, value, remaining value.
  static inline std::function<void(const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&, std::int64_t, std::int64_t)>
      TrackEarnResource = [](const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&, std::int64_t, std::int64_t) {};
  // The fight state's previous game state.
  static inline std::function<GameState()> PreGameState = [] { return GameState::Lobby; };
};
