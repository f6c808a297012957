#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  NotificationImportance Importance = NotificationImportance::Default;
  bool CanBypassDnd = false;
  bool CanShowBadge = false;
  bool EnableLights = false;
  bool EnableVibration = false;
  std::string Group;
  int LockScreenVisibility = 0;
};

struct LocalNotification {
  std::string Title;
  std::string Text;
  std::chrono::system_clock::time_point FireTime;  // UTC
  std::string SmallIcon;
  std::string LargeIcon;
  std::string IntentData;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };
enum class PermissionStatus { RequestPending, Allowed, Denied };

// The permission prompt: pending until the player answers.
class IPermissionRequest {
 public:
  virtual ~IPermissionRequest() = default;
  virtual PermissionStatus Status() const = 0;
};

// The notification that opened the application. Serial tells one delivery from another of the same id.
struct NotificationIntent {
  int Id = 0;
  std::uint64_t Serial = 0;
};

// The operating system's local notifications.
class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  virtual std::shared_ptr<const IPermissionRequest> RequestPermission() = 0;
  // Schedules under the id on the channel; a notification already under that id is replaced.
  virtual void SendNotificationWithExplicitID(const LocalNotification& notification, const std::string& channelId,
                                              int id) = 0;
  // Scheduled until its fire time, delivered from then on; unknown once cancelled or never scheduled.
  virtual NotificationStatus CheckScheduledNotificationStatus(int id) const = 0;
  virtual std::optional<NotificationIntent> GetLastNotificationIntent() const = 0;
  // Cancels the notifications not yet delivered.
  virtual void CancelAllScheduledNotifications() = 0;
  // Removes the delivered notifications from the tray.
  virtual void CancelAllDisplayedNotifications() = 0;
};

// Keeps what is scheduled in a JSON file of the data folder, as the system keeps it between runs; delivery
// follows the device clock. The permission answer comes after `permissionPendingFrames` engine frames. Tests open
// the application from a notification with OpenFrom.
class SimLocalNotifications : public ILocalNotifications {
 public:
  static constexpr const char* FileName = "LocalNotifications.json";

  struct Scheduled {
    LocalNotification Notification;
    std::string ChannelId;
  };

  // An empty path keeps everything for this run only. An unreadable file is kept as a .corrupt copy and nothing
  // counts as scheduled.
  explicit SimLocalNotifications(std::filesystem::path file = {});

  void RegisterNotificationChannel(const NotificationChannel& channel) override { channels[channel.Id] = channel; }
  std::shared_ptr<const IPermissionRequest> RequestPermission() override;
  void SendNotificationWithExplicitID(const LocalNotification& notification, const std::string& channelId,
                                      int id) override;
  NotificationStatus CheckScheduledNotificationStatus(int id) const override;
  std::optional<NotificationIntent> GetLastNotificationIntent() const override { return opener; }
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override;

  // The player taps the delivered notification of that id: the application is opened from it.
  void OpenFrom(int id);

  int permissionPendingFrames = 3;
  PermissionStatus permissionAnswer = PermissionStatus::Allowed;
  int permissionRequests = 0;
  std::map<std::string, NotificationChannel> channels;
  const std::map<int, Scheduled>& Notifications() const { return notifications; }

 private:
  bool Delivered(const Scheduled& s) const;
  void Load();
  void Persist() const;

  std::filesystem::path file;
  std::map<int, Scheduled> notifications;
  std::optional<NotificationIntent> opener;
  std::uint64_t nextSerial = 1;
};

}  // namespace sdk
