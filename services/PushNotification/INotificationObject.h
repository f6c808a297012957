#pragma once
#include <string>

#include "core/Time/DateTime.h"

class PushNotificationService;

// One kind of local reminder: whether it wants one now, when (device-local time) and with which texts.
class INotificationObject {
 public:
  virtual ~INotificationObject() = default;
  virtual int GetNotificationId() = 0;
  virtual bool NeedPushNotification() = 0;
  virtual DateTime GetTimePushNotification() = 0;
  virtual std::string GetTitle() = 0;
  virtual std::string GetDescription() = 0;
  // Schedules the kind's reminder through the service when it wants one.
  void RegisterPushNotification(PushNotificationService& service);
};
