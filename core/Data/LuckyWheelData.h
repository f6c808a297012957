#pragma once
#include <cstdint>

struct LuckyWheelData {
  int freeSpinNumber = 0;
  int adsSpinNumber = 0;
  std::int64_t adsNextStamp = 0;  // game-epoch seconds the last ad spin was used up: start of the ad cooldown

  LuckyWheelData() = default;
  LuckyWheelData(int freeSpinNumber, int adsSpinNumber, std::int64_t adsNextStamp)
      : freeSpinNumber(freeSpinNumber), adsSpinNumber(adsSpinNumber), adsNextStamp(adsNextStamp) {}
  bool operator==(const LuckyWheelData&) const = default;
};
