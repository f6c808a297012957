/*
 * Defines what a hero is currently assigned to, with the matching name table.
 */
#pragma once

#include "engine/core/EnumNames.h"

enum class HeroStatus : int {
  /* Not interchangeable with MissionStatus::Available, which is 4. */
  Available = 1,
  Battle = 2,
  Mission = 3,
};

template <>
struct engine::EnumNames<HeroStatus> {
  static constexpr std::array<std::pair<HeroStatus, std::string_view>, 3> values{{
      {HeroStatus::Available, "Available"},
      {HeroStatus::Battle, "Battle"},
      {HeroStatus::Mission, "Mission"},
  }};
};
