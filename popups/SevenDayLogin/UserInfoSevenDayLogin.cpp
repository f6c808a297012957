/*
 * Derives the seven-day login's state from two values: the count of rewards taken and the time of
 * the last claim.
 */
#include "core/Data/UserInfo.h"
#include "core/Time/TimeManager.h"

namespace {

constexpr int LoginDays = 7;

}  // namespace

bool UserInfo::SeventDayLoginHasNotify() const {
  // Compares calendar dates, not hours passed: a claim at 23:59 allows the next at 00:01.
  return SevenDayLoginCount < LoginDays && TimeManager::Now().Date() != TimeSevenDayLoginReceived.Date();
}

int UserInfo::SeventDayLoginGetDay() const { return SevenDayLoginCount % LoginDays + 1; }

void UserInfo::SeventDayLoginReceiveReward() {
  SevenDayLoginCount += 1;
  TimeSevenDayLoginReceived = TimeManager::Now();
}

double UserInfo::SeventDayLoginGetTimeLeft() const {
  const DateTime now = TimeManager::Now();
  // With two rewards taken and the third due, 0 - 2 + 7 = 5 midnights remain; once the third is
  // taken, 1 - 3 + 7 = 5 again.
  const int days = (SeventDayLoginHasNotify() ? 0 : 1) - SevenDayLoginCount % LoginDays + LoginDays;
  return (now.Date().AddDays(days) - now).TotalSeconds();
}
