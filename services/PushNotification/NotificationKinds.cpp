/*
 * Decides for each reminder kind whether it is wanted, when it is due and which texts it shows.
 * The service asks whether it is wanted first and reads the time and texts only after a yes; the
 * time-of-day kinds draw their text variant in that first step, and the lucky wheel relies on it
 * to know that its wheel record exists. Times are worked out anew on each request, so they count
 * from the moment of scheduling.
 */
#include "services/PushNotification/NotificationKinds.h"

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Random.h"
#include "services/PushNotification/LocalNotificationType.h"

namespace {

using Keys = LocalizeKeys;

constexpr double SixHours = 6 * 3600;

int Id(LocalNotificationType type) { return static_cast<int>(type); }

}  // namespace

// The keys are kept as views, so their characters must outlive this object; the subclasses pass
// LocalizeKeys constants.
OfflineNotification::OfflineNotification(int id, int delaySeconds, std::string_view titleKey,
                                         std::string_view contentKey)
    : id(id), delaySeconds(delaySeconds), titleKey(titleKey), contentKey(contentKey) {}

DateTime OfflineNotification::GetTimePushNotification() { return DateTime::Now().AddSeconds(delaySeconds); }
std::string OfflineNotification::GetTitle() { return LocalizationUtils::GetGeneralLocalized(titleKey); }
std::string OfflineNotification::GetDescription() { return LocalizationUtils::GetGeneralLocalized(contentKey); }

Offline24hNotification::Offline24hNotification()
    : OfflineNotification(Id(LocalNotificationType::Offline24h), 86400, Keys::OFFLINE_24H_TITLE,
                          Keys::OFFLINE_24H_CONTENT) {}
Offline72hNotification::Offline72hNotification()
    : OfflineNotification(Id(LocalNotificationType::Offline72h), 259200, Keys::OFFLINE_72H_TITLE,
                          Keys::OFFLINE_72H_CONTENT) {}
Offline168hNotification::Offline168hNotification()
    : OfflineNotification(Id(LocalNotificationType::Offline168h), 604800, Keys::OFFLINE_168H_TITLE,
                          Keys::OFFLINE_168H_CONTENT) {}

LocalTimeNotification::LocalTimeNotification(int id, TimeSpan notificationTime, int lateHour)
    : id(id), _notificationTime(notificationTime), lateHour(lateHour) {}

bool LocalTimeNotification::NeedPushNotification() {
  const DateTime now = DateTime::Now();
  const DateTime today = now.Date() + _notificationTime;
  // For the 8:00 kind with late hour 9, this is true before 2:00 while the daily count is below
  // the limit, and again from 9:00 on. Between 2:00 and 9:00 it is false. A late hour of 24 is
  // never reached, which leaves the 15:00 and 21:00 kinds with the first condition alone.
  const bool need =
      (now.AddSeconds(SixHours) < today && Player::CurrentUser().NotifyPerDay < Constants::MAX_NOTIFICATION_PER_DAY) ||
      now.Hour() >= lateHour;
  // The upper bound is exclusive, giving 1 to 6. Title and description both read this one index,
  // so they come from the same variant.
  if (need) _index = engine::Random::Range(1, 7);
  return need;
}

DateTime LocalTimeNotification::GetTimePushNotification() {
  const DateTime now = DateTime::Now();
  const DateTime today = now.Date() + _notificationTime;
  // At 9:30 the 8:00 kind gives tomorrow at 8:00; at 1:00 it gives today at 8:00.
  return now > today ? today.AddDays(1) : today;
}

std::string LocalTimeNotification::GetTitle() {
  return LocalizationUtils::GetGeneralLocalized(TextFormat::Format(Keys::LOCAL_NOTIFICATION_TITLE, _index));
}
std::string LocalTimeNotification::GetDescription() {
  return LocalizationUtils::GetGeneralLocalized(TextFormat::Format(Keys::LOCAL_NOTIFICATION_CONTENT, _index));
}

Local8hNotification::Local8hNotification()
    : LocalTimeNotification(Id(LocalNotificationType::Local8h), TimeSpan(0, 8, 0, 0), 9) {}
// Wanted before 6:15, or from 15:00 on for the next day.
Local12hNotification::Local12hNotification()
    : LocalTimeNotification(Id(LocalNotificationType::Local12h), TimeSpan(0, 12, 15, 0), 15) {}
Local15hNotification::Local15hNotification()
    : LocalTimeNotification(Id(LocalNotificationType::Local15h), TimeSpan(0, 15, 0, 0), NoLateHour) {}
Local21hNotification::Local21hNotification()
    : LocalTimeNotification(Id(LocalNotificationType::Local21h), TimeSpan(0, 21, 0, 0), NoLateHour) {}

int LuckySpinNotification::GetNotificationId() { return Id(LocalNotificationType::LuckySpin); }

bool LuckySpinNotification::NeedPushNotification() { return Player::CurrentUser().luckyWheelData.has_value(); }

// Both conditions must hold: a fourth battle ends the unlock reminder even if the waiting time
// since the record was made is not over.
bool LuckySpinNotification::IsUnlockReminder() const {
  const UserInfo& user = Player::CurrentUser();
  const std::int64_t created = TimeConstant::TotalSecond(user.Tracking.CreatedTime);
  return TimeManager::NowInSeconds() < created + Constants::LUCKY_WHEEL_CD_SECONDS && user.BattleCount <= 3;
}

std::int64_t LuckySpinNotification::SecondsUntilDue() const {
  const UserInfo& user = Player::CurrentUser();
  const std::int64_t now = TimeManager::NowInSeconds();
  // Always positive, because the test above has just found the unlock moment still ahead. A record
  // made two hours ago with a six-hour wait gives 14400 seconds.
  if (IsUnlockReminder())
    return TimeConstant::TotalSecond(user.Tracking.CreatedTime) + Constants::LUCKY_WHEEL_CD_SECONDS - now;
  // Reads the wheel record unchecked, so NeedPushNotification must have returned true before.
  const std::int64_t wait = user.luckyWheelData->adsNextStamp + Constants::LUCKY_WHEEL_CD_SECONDS - now;
  // With a six-hour wait, a stamp two hours old leaves 14400 seconds; one seven hours old gives
  // -3600, which is replaced by an hour so the reminder never falls in the past.
  return wait <= 0 ? 3600 : wait;
}

DateTime LuckySpinNotification::GetTimePushNotification() {
  return DateTime::Now().AddSeconds(static_cast<double>(SecondsUntilDue()));
}

// Uses the same test as the due time, so the words match the event being announced.
std::string LuckySpinNotification::GetTitle() {
  return LocalizationUtils::GetGeneralLocalized(IsUnlockReminder() ? Keys::LUCKY_SPIN_UNLOCK_TITLE
                                                                   : Keys::LUCKY_SPIN_TITLE);
}
std::string LuckySpinNotification::GetDescription() {
  return LocalizationUtils::GetGeneralLocalized(IsUnlockReminder() ? Keys::LUCKY_SPIN_UNLOCK_CONTENT
                                                                   : Keys::LUCKY_SPIN_CONTENT);
}
