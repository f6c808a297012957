#pragma once
#include "core/Data/ResourceData.h"

// One spin's result, kept by the wheel popup until the next spin.
struct LuckyWheelRewardData {
  float angleWheelBig = 0;    // degrees at which the big wheel stops
  float angleWheelSmall = 0;  // degrees at which the small wheel stops
  ResourceData rewardData;    // the prize at its base amount
};
