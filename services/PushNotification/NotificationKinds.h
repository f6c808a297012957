#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Time/DateTime.h"
#include "services/PushNotification/INotificationObject.h"

// The game's reminders. Times are device-local, as the player reads them.

// Always wanted: the device-local now plus a fixed delay, with fixed texts.
class OfflineNotification : public INotificationObject {
 public:
  OfflineNotification(int id, int delaySeconds, std::string_view titleKey, std::string_view contentKey);
  int GetNotificationId() override { return id; }
  bool NeedPushNotification() override { return true; }
  DateTime GetTimePushNotification() override;
  std::string GetTitle() override;
  std::string GetDescription() override;

 private:
  int id;
  int delaySeconds;
  std::string_view titleKey;
  std::string_view contentKey;
};

class Offline24hNotification : public OfflineNotification {
 public:
  Offline24hNotification();
};
class Offline72hNotification : public OfflineNotification {
 public:
  Offline72hNotification();
};
class Offline168hNotification : public OfflineNotification {
 public:
  Offline168hNotification();
};

// A reminder at a time of day: wanted when that time is more than six hours away today and fewer than two were
// counted today, or, for the kinds with a late hour, from that hour on (then tomorrow's, whatever the count). Its
// texts are one of six variants, drawn each time it is wanted.
class LocalTimeNotification : public INotificationObject {
 public:
  static constexpr int NoLateHour = 24;
  LocalTimeNotification(int id, TimeSpan notificationTime, int lateHour);
  int GetNotificationId() override { return id; }
  bool NeedPushNotification() override;
  // Today's time, or tomorrow's once it has passed.
  DateTime GetTimePushNotification() override;
  std::string GetTitle() override;
  std::string GetDescription() override;
  int Index() const { return _index; }

 private:
  int id;
  TimeSpan _notificationTime;
  int lateHour;
  int _index = 1;
};

class Local8hNotification : public LocalTimeNotification {
 public:
  Local8hNotification();
};
class Local12hNotification : public LocalTimeNotification {
 public:
  Local12hNotification();
};
class Local15hNotification : public LocalTimeNotification {
 public:
  Local15hNotification();
};
class Local21hNotification : public LocalTimeNotification {
 public:
  Local21hNotification();
};

// The lucky wheel: while the wheel is still locked for a new player (six hours after the record was made, at most
// three battles), when it unlocks; otherwise when the ad spin's cool-down ends, or in an hour when it has. Counted
// on the game clock and scheduled that long from the device-local now. None without a wheel record.
class LuckySpinNotification : public INotificationObject {
 public:
  int GetNotificationId() override;
  bool NeedPushNotification() override;
  DateTime GetTimePushNotification() override;
  std::string GetTitle() override;
  std::string GetDescription() override;

 private:
  bool IsUnlockReminder() const;
  std::int64_t SecondsUntilDue() const;
};
