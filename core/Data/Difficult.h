/*
 * Defines the mission difficulty levels and the name table that pairs each one with its text.
 */
#pragma once

#include "engine/core/EnumNames.h"

// Hero mission difficulty.
enum class Difficult : int {
  // The zero value, and the default of MissionPlayer::difficult.
  None = 0,
  Easy = 1,
  Medium = 2,
  Hard = 3,
  VeryHard = 4,
  Extreme = 5,
};

template <>
struct engine::EnumNames<Difficult> {
  static constexpr std::array<std::pair<Difficult, std::string_view>, 6> values{{
      {Difficult::None, "None"},
      {Difficult::Easy, "Easy"},
      {Difficult::Medium, "Medium"},
      {Difficult::Hard, "Hard"},
      {Difficult::VeryHard, "VeryHard"},
      {Difficult::Extreme, "Extreme"},
  }};
};
