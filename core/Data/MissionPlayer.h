#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Data/Difficult.h"
#include "core/Data/MissionStatus.h"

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

  bool operator==(const MissionPlayer&) const = default;
};
