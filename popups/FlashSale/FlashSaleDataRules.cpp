/*
 * Decides from the start stamp, the pack's duration and the clock whether a flash sale is still
 * running.
 */
#include "core/Data/FlashSaleData.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/TimeConstant.h"

std::int64_t FlashSaleData::SecondsLeft(std::int64_t packDuration) const {
  // Started at 1000 with a duration of 3600, a sale has 600 left at 4000, 0 at 4600 and a negative
  // value after that.
  return triggerStamp + packDuration - TimeConstant::TotalSecond(TimeManager::Now());
}

bool FlashSaleData::IsFlashSalePackActive(std::int64_t packDuration) const {
  return SecondsLeft(packDuration) > 0 && !isPurchased;
}

bool FlashSaleData::IsFlashSalePackEnd(std::int64_t packDuration) const { return !IsFlashSalePackActive(packDuration); }
