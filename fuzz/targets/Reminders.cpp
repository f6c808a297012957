// The reminder scheduling on hostile side files: the input is the notification system's file
// (LocalNotifications.json), a zero byte, then the main save record's text. The file is read as the system reads it
// after a restart, the record loaded and repaired as at start-up, then the start-up check and a focus loss schedule
// every reminder kind from the record's stamps, and a focus gain clears them.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/Data/Player.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "fuzz/world/FuzzRecords.h"
#include "fuzz/world/FuzzWorld.h"
#include "sdk/Sdk.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/PushNotification/KTRPushNotificationService.h"

namespace {

// The system's file lives in a folder of this process, in memory when the machine offers one.
std::filesystem::path NotificationFile() {
  static const std::filesystem::path file = [] {
    const std::filesystem::path shm = "/dev/shm";
    auto folder = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                  ("lanebattle-fuzz-reminders-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder / sdk::SimLocalNotifications::FileName;
  }();
  return file;
}

PushNotificationService& Service() {
  static PushNotificationService* service = [] {
    // The reminders' analytics events would pile up in memory over a long run.
    sdk::Sdk::Current().Get<sdk::IAnalytics>().SetAnalyticsCollectionEnabled(false);
    return engine::GameObject::Create("KTRPushNotificationService")->AddComponent<KTRPushNotificationService>();
  }();
  return *service;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWorld();
  const std::string input = FuzzText(data, size);
  const std::size_t split = std::min(input.find('\0'), input.size());
  std::ofstream(NotificationFile(), std::ios::binary | std::ios::trunc) << input.substr(0, split);
  sdk::Sdk::Current().Set<sdk::ILocalNotifications>(std::make_shared<sdk::SimLocalNotifications>(NotificationFile()));
  Player& player = Player::Instance();
  player.userInfo = LoadFuzzRecord<UserInfo>(split < input.size() ? input.substr(split + 1) : std::string());
  if (!player.userInfoEvent) player.userInfoEvent = std::make_unique<UserInfoEvent>();
  PushNotificationService& service = Service();
  service.CheckNotification();
  engine::Application::Current().RaiseFocus(false);
  engine::Application::Current().RaiseFocus(true);
  return 0;
}
