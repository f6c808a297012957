#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Time/DateTime.h"
#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/device/Listeners.h"
#include "engine/tasks/Task.h"
#include "services/PushNotification/INotificationObject.h"

// Local reminders. The kinds registered decide on every focus loss whether and when they want a reminder; every
// focus gain removes what is scheduled and shown. Nothing is scheduled or removed until the backend start-up's
// check has logged what was delivered since the last run.
class PushNotificationService : public PersistentMonoSingleton<PushNotificationService> {
 public:
  static constexpr const char* CHANNEL_ID = "channel_id";
  static constexpr const char* DEFAULT_CHANNEL = "Default Game Channel";
  static constexpr const char* DESCRIPTION = "Generic notifications";
  static constexpr const char* DEFAULT_SMALL_ICON = "small_icon_1";
  static constexpr const char* DEFAULT_LARGE_ICON = "large_icon_0";

  // Appends the kind unless it is already registered.
  void Register(std::shared_ptr<INotificationObject> notification);
  const std::vector<std::shared_ptr<INotificationObject>>& Notifications() const { return listNotification; }
  bool CanPush() const { return canPush; }

  // Schedules under the id (replacing the one there) at the device-local delivery time; empty icons take the
  // defaults.
  void SendNotification(int id, const std::string& title, const std::string& body, DateTime deliveryTime,
                        const std::string& smallIcon = {}, const std::string& largeIcon = {});
  // The start-up check: logs the delivered reminders and the opening one, clears everything, then allows pushing.
  void CheckNotification();
  void CheckLogDeliveredNotifications();
  // Logs the click of the notification the application was opened from, once per delivery.
  void GetLastNotification();
  void CancelAllDisplayedNotifications();
  void DismissAllNotifications();
  void RegisterNotificationChannel();
  // Asks for permission and waits frame by frame while the answer is pending; the answer is not read.
  engine::Task<void> RequestNotificationPermission();
  static void QueueEvent(const std::string& eventText);

  virtual void ReceivedNotificationWhilePlay(int id);
  virtual void LogReceivedNotification(int id);
  virtual void LogClickNotification(int id);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnApplicationFocus(bool focused);
  engine::Task<void> SetUpChannel();

  std::vector<std::shared_ptr<INotificationObject>> listNotification;
  bool canPush = false;
  std::uint64_t lastClickSerial = 0;
  engine::ListenerId focusListener = 0;
};
