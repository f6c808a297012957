#pragma once
#include "services/PushNotification/PushNotificationService.h"

// The game's notification service: the eight reminder kinds, and delivered and clicked reminders logged to
// analytics. Made in the first scene, before the backend start-up asks for the service.
class KTRPushNotificationService : public PushNotificationService {
 public:
  static constexpr const char* Source = "push_notification";

  void LogReceivedNotification(int id) override;
  void LogClickNotification(int id) override;

 protected:
  void Awake() override;
};
