/*
 * Holds the lucky wheel's free and ad spin counts and the ad cooldown stamp as a comparable
 * record.
 */
#pragma once
#include <cstdint>

#include "core/Data/Records/FieldTable.h"

struct LuckyWheelData {
  int freeSpinNumber = 0;
  int adsSpinNumber = 0;
  std::int64_t adsNextStamp = 0;  // game-epoch seconds the last ad spin was used up: start of the ad cooldown

  LuckyWheelData() = default;
  // Both counts are plain ints, so swapping the first two arguments still compiles; free spins
  // come first.
  LuckyWheelData(int freeSpinNumber, int adsSpinNumber, std::int64_t adsNextStamp)
      : freeSpinNumber(freeSpinNumber), adsSpinNumber(adsSpinNumber), adsNextStamp(adsNextStamp) {}
  static constexpr auto Fields() {
    return std::tuple{
        Field<&LuckyWheelData::freeSpinNumber>("freeSpinNumber", "free_spin"),
        Field<&LuckyWheelData::adsSpinNumber>("adsSpinNumber", "ads_spin"),
        Field<&LuckyWheelData::adsNextStamp>("adsNextStamp", "ads_next"),
    };
  }
  bool operator==(const LuckyWheelData&) const = default;
};
