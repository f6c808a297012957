#pragma once
#include <cstdint>
#include <tuple>

#include "core/Data/Records/FieldTable.h"

// The remote interstitial policy, read from the JSON text of the remote key "interstitial".
struct InterstitialConfig {
  bool enable = false;
  std::int64_t deltaTime = 0;    // least seconds between two interstitials
  std::int32_t afterBattle = 0;  // battles a player must have exceeded; also the battle start's internet check

  static auto Fields() {
    return std::make_tuple(Field<&InterstitialConfig::enable>("enable"),
                           Field<&InterstitialConfig::deltaTime>("deltaTime"),
                           Field<&InterstitialConfig::afterBattle>("afterBattle"));
  }
};
