#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Data/Difficult.h"
#include "core/Data/MissionStatus.h"
#include "core/Data/Records/FieldTable.h"

// One hero mission slot.
struct MissionPlayer {
  // startTime value meaning no mission running, or an aborted one.
  static constexpr std::int64_t NoStartTime = std::numeric_limits<std::int64_t>::min();

  std::int64_t startTime = 0;  // game-epoch seconds the mission started
  std::vector<int> heroIds;
  MissionStatus status = MissionStatus::CanClaim;
  int nameId = 0;
  Difficult difficult = Difficult::None;
  int rewardIndex = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&MissionPlayer::startTime>("0"), Field<&MissionPlayer::heroIds>("1"),
        Field<&MissionPlayer::status>("2"),    Field<&MissionPlayer::nameId>("3"),
        Field<&MissionPlayer::difficult>("4"), Field<&MissionPlayer::rewardIndex>("5"),
    };
  }
  bool operator==(const MissionPlayer&) const = default;
};
