#include "core/Data/UserInfo.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/TimeConstant.h"

void UserInfo::ResetLuckyWheelData() {
  if (luckyWheelData)
    luckyWheelData->freeSpinNumber = 1;
  else
    luckyWheelData = LuckyWheelData(1, 1, 0);
}

void UserInfo::AddAdsSpinNumber() {
  // Only the popup's refill countdown calls this; the record may predate the first daily reset.
  if (!luckyWheelData) luckyWheelData = LuckyWheelData(0, 0, 0);
  luckyWheelData->adsSpinNumber = 1;
}

bool UserInfo::CanActiveLuckyWheelButton() const {
  return BattleCount > 3 || TimeConstant::TotalSecond(TimeManager::Now()) >=
                                TimeConstant::TotalSecond(Tracking.CreatedTime) + Constants::LUCKY_WHEEL_CD_SECONDS;
}
