/*
 * Stands in for the system's notification tray with a map keyed by id, mirrored in a JSON file.
 * The constructor loads the file once, and each send or cancel rewrites it whole, so map and file
 * stay in step while writes succeed. Whether an entry is scheduled or delivered is not stored: it
 * is worked out from the device clock at each question, and the status check and both cancels
 * share that one test.
 */
#include "sdk/notifications/LocalNotifications.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/File.h"
#include "engine/io/Json.h"

namespace sdk {
namespace {

// Answers once the engine has stepped that many frames past the request.
class SimPermissionRequest : public IPermissionRequest {
 public:
  // The frame is absolute: asked in frame 10 with 3 pending frames, the request stays pending
  // through frame 12 and answers from frame 13 on.
  SimPermissionRequest(int answerFrame, PermissionStatus answer) : answerFrame(answerFrame), answer(answer) {}
  PermissionStatus Status() const override {
    return engine::Time::frameCount() >= answerFrame ? answer : PermissionStatus::RequestPending;
  }

 private:
  int answerFrame;
  PermissionStatus answer;
};

// Anything finer than a millisecond is cut off, so a reloaded fire time can differ slightly from
// the one that was sent.
std::int64_t ToMs(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

SimLocalNotifications::SimLocalNotifications(std::filesystem::path path) : file(std::move(path)) { Load(); }

std::shared_ptr<const IPermissionRequest> SimLocalNotifications::RequestPermission() {
  ++permissionRequests;
  // The answer is copied into the request here; changing permissionAnswer afterwards affects only
  // later requests.
  return std::make_shared<SimPermissionRequest>(engine::Time::frameCount() + permissionPendingFrames, permissionAnswer);
}

void SimLocalNotifications::SendNotificationWithExplicitID(const LocalNotification& notification,
                                                           const std::string& channelId, int id) {
  // The whole entry is replaced, so a delivered id sent again with a future fire time counts as
  // scheduled again.
  notifications[id] = {notification, channelId};
  Persist();
}

bool SimLocalNotifications::Delivered(const Scheduled& s) const {
  // The fire time itself already counts as delivered. If the device clock is set back before it,
  // the entry reads as scheduled again.
  return engine::DeviceClock::Current().UtcNow() >= s.Notification.FireTime;
}

NotificationStatus SimLocalNotifications::CheckScheduledNotificationStatus(int id) const {
  auto it = notifications.find(id);
  if (it == notifications.end()) return NotificationStatus::Unknown;
  return Delivered(it->second) ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void SimLocalNotifications::CancelAllScheduledNotifications() {
  std::erase_if(notifications, [this](const auto& entry) { return !Delivered(entry.second); });
  Persist();
}

void SimLocalNotifications::CancelAllDisplayedNotifications() {
  std::erase_if(notifications, [this](const auto& entry) { return Delivered(entry.second); });
  Persist();
}

// The serial grows with each opening, so opening id 7 twice gives {7, 1} and then {7, 2}. The
// opener is kept in memory only, not in the file.
void SimLocalNotifications::OpenFrom(int id) { opener = NotificationIntent{id, nextSerial++}; }

void SimLocalNotifications::Load() {
  if (file.empty()) return;
  try {
    auto text = engine::File::ReadAllText(file);
    if (!text) return;
    auto json = engine::json::Parse(*text);
    // Entries go into a local map first, so a bad entry halfway through leaves the member empty
    // instead of half filled.
    std::map<int, Scheduled> loaded;
    for (const auto& entry : json.at("notifications")) {
      LocalNotification n{entry.at("title").get<std::string>(), entry.at("text").get<std::string>(),
                          // A time past the window (or far before it) would overflow the time point.
                          engine::DeviceClock::FromUnixMilliseconds(entry.at("fireTimeUtcMs").get<std::int64_t>()),
                          entry.at("smallIcon").get<std::string>(), entry.at("largeIcon").get<std::string>(),
                          entry.at("intentData").get<std::string>()};
      loaded[entry.at("id").get<int>()] = {std::move(n), entry.at("channel").get<std::string>()};
    }
    notifications = std::move(loaded);
  } catch (const std::exception& e) {
    engine::Debug::LogError("local notifications: unreadable " + file.string() + ": " + e.what());
    // Load runs in the constructor, so a failure to set the file aside is logged too and does not
    // stop the object from being built.
    try {
      engine::File::KeepCorruptCopy(file);
    } catch (const std::exception& moveError) {
      engine::Debug::LogError(moveError.what());
    }
  }
}

void SimLocalNotifications::Persist() const {
  if (file.empty()) return;
  // A failed write is only logged. The map keeps the change, and the next successful write saves
  // it, because the full list is written each time.
  try {
    engine::json::Json list = engine::json::Json::array();
    for (const auto& [id, s] : notifications)
      list.push_back({{"id", id},
                      {"channel", s.ChannelId},
                      {"title", s.Notification.Title},
                      {"text", s.Notification.Text},
                      {"fireTimeUtcMs", ToMs(s.Notification.FireTime)},
                      {"smallIcon", s.Notification.SmallIcon},
                      {"largeIcon", s.Notification.LargeIcon},
                      {"intentData", s.Notification.IntentData}});
    engine::File::WriteAllTextAtomic(file, engine::json::Dump(engine::json::Json{{"notifications", list}}));
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("local notifications: cannot keep the schedule: ") + e.what());
  }
}

}  // namespace sdk
