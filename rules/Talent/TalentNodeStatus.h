#pragma once
#include "engine/core/EnumNames.h"

// A node of the talent tree as the player sees it.
enum class TalentNodeStatus : int {
  Lock = 1,    // not in the player's talent record
  Unlock = 2,  // in the record, below its maximum level
  Max = 3,     // at its maximum level
};

template <>
struct engine::EnumNames<TalentNodeStatus> {
  static constexpr std::array<std::pair<TalentNodeStatus, std::string_view>, 3> values{{
      {TalentNodeStatus::Lock, "Lock"},
      {TalentNodeStatus::Unlock, "Unlock"},
      {TalentNodeStatus::Max, "Max"},
  }};
};
