/*
 * Runs the core of the player record: balances, counters, button gates and the daily and session
 * resets. Balance changes go into _resources and are announced through NotificationCenter, except
 * when AddResource is told not to update the UI. The gates work out their answer from saved
 * progress and the game clock and change nothing.
 */
#include "core/Data/UserInfo.h"

#include <algorithm>
#include <limits>

#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"

namespace {
// Reminders below this id (the test id and the offline reminders) are not counted.
constexpr int FirstCountedNotificationId = 4;
}  // namespace

// The 1970 dates lie in the past, so a new record starts with no ad-free time running.
UserInfo::UserInfo()
    : dateShowRate(TimeManager::Now()),
      TimeExpireSkipAds(TimeConstant::JAN1St1970),
      TimeSevenDayLoginReceived(TimeConstant::JAN1St1970),
      LastInterstitial(TimeConstant::JAN1St1970) {}

std::string UserInfo::PlayerId() const { return HasBindingPlayerId() ? *BindingPlayerId : GuestPlayerId; }

// Not const, because the lookup may insert the key.
std::int64_t UserInfo::GetResource(ResourceID type) { return _resources[static_cast<int>(type)]; }

void UserInfo::SetResource(ResourceID type, std::int64_t quantity) {
  _resources.Set(static_cast<int>(type), quantity);
  // Unlike AddResource, this post carries no previous balance.
  NotificationCenter::Instance().Post(NT::UpdateResource, {{HashTableData::ResourceID, static_cast<int>(type)}});
}

void UserInfo::AddResource(ResourceID type, std::int64_t quantity, bool updateUi) {
  std::int64_t& balance = _resources[static_cast<int>(type)];
  // Copied first, because balance is a reference into the map that the addition overwrites, and
  // the notification needs the old value.
  std::int64_t before = balance;
  // A balance at the end of the range stays there instead of wrapping.
  if (__builtin_add_overflow(before, quantity, &balance))
    balance = quantity > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  if (updateUi)
    NotificationCenter::Instance().Post(
        NT::UpdateResource, {{HashTableData::ResourceID, static_cast<int>(type)}, {HashTableData::PreValue, before}});
}

// Both source arguments are ignored; only the resource and its amount count.
void UserInfo::AddResource(const ResourceData& data, const std::string& /*source*/, const std::string& /*sourceid*/,
                           bool updateUi) {
  AddResource(data.resourceType, data.value, updateUi);
}

// A balance equal to the cost is enough: 50 covers a cost of 50, 49 does not.
bool UserInfo::EnoughCost(const ResourceData& cost) { return GetResource(cost.resourceType) >= cost.value; }

void UserInfo::HandleLocalNotification(int id) {
  if (id < FirstCountedNotificationId) return;
  // Counting stops once the daily maximum is reached.
  if (NotifyPerDay != Constants::MAX_NOTIFICATION_PER_DAY) ++NotifyPerDay;
}

void UserInfo::AddClickedTabSession(BadgeType badgeType) {
  int value = static_cast<int>(badgeType);
  if (std::find(ClickedTabSession.begin(), ClickedTabSession.end(), value) == ClickedTabSession.end())
    ClickedTabSession.push_back(value);
}

void UserInfo::ResetClickedTabSession() { ClickedTabSession.clear(); }

// At the exact moment of expiry the answer is already false.
bool UserInfo::IsSkipAds() const { return TimeManager::Now() < TimeExpireSkipAds; }

bool UserInfo::CanActivePauseButton() const {
  // Both age indexes start at 1, so a new player has 1 + 1 = 2 and no button; the first advance of
  // either gives 3. A later timeline opens it whatever the ages.
  return CurPlayerAgeIndex + HighestEnemyAgeIndex >= 3 || CurrentTimeLine > 1;
}

bool UserInfo::CanActiveSpeedUpAdsButton() const {
  if (!CanActivePauseButton() || SpeedUpBought) return false;
  // Splits the cases with the timer button: at 0 remaining this one shows, at 1 the other, never
  // both.
  return SpeedUpRemain <= 0;
}

bool UserInfo::CanActiveSpeedUpTimerButton() const {
  if (!CanActivePauseButton() || SpeedUpBought) return false;
  return SpeedUpRemain > 0;
}

void UserInfo::ResetDaily(DateTime time) {
  PlayerBase::ResetDaily(time);
  ProcessData();
}

void UserInfo::StartNewSession() {
  PlayerBase::StartNewSession();
  // This index is not saved, so each session starts it from the saved highest age.
  curEnemyAgeIndex = HighestEnemyAgeIndex;
  ProcessFlashSaleGold();
  ProcessFlashSalePurple();
}
