#pragma once
#include <algorithm>

#include "core/Pool/ReturnPool.h"

// Returns its object a fixed time after each enable.
class ReturnPoolAfterDuration : public ReturnPool {
 public:
  float duration = 1;  // at least 0.001

  float ReturnDelayTime() const override { return std::max(duration, kMinimumDelay); }
};
