#include "core/Data/FlashSaleData.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/TimeConstant.h"

bool FlashSaleData::IsFlashSalePackActive(std::int64_t packDuration) const {
  return triggerStamp + packDuration - TimeConstant::TotalSecond(TimeManager::Now()) > 0 && !isPurchased;
}

bool FlashSaleData::IsFlashSalePackEnd(std::int64_t packDuration) const { return !IsFlashSalePackActive(packDuration); }
