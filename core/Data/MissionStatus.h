/*
 * Defines the states of a hero mission slot and their name table.
 */
#pragma once

#include "engine/core/EnumNames.h"

enum class MissionStatus : int {
  /* CanClaim is zero, so a value-initialised status reads as claimable; set the status explicitly
     for anything else. */
  CanClaim = 0,
  Fail = 1,
  Claimed = 2,
  DidActive = 3,
  Available = 4,
};

template <>
struct engine::EnumNames<MissionStatus> {
  static constexpr std::array<std::pair<MissionStatus, std::string_view>, 5> values{{
      {MissionStatus::CanClaim, "CanClaim"},
      {MissionStatus::Fail, "Fail"},
      {MissionStatus::Claimed, "Claimed"},
      {MissionStatus::DidActive, "DidActive"},
      {MissionStatus::Available, "Available"},
  }};
};
