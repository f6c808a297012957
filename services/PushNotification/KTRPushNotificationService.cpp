/*
 * Fills the base service's list with the game's reminder kinds and turns its two empty logging
 * hooks into analytics events. The base class decides when to schedule, cancel and log.
 */
#include "services/PushNotification/KTRPushNotificationService.h"

#include <memory>

#include "core/Data/Player.h"
#include "core/Utilities/Extensions/StringExtensions.h"
#include "engine/core/EnumNames.h"
#include "services/PushNotification/LocalNotificationType.h"
#include "services/PushNotification/NotificationKinds.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

// The id must be a LocalNotificationType value: 8 becomes "LuckySpin" and then "lucky_spin".
std::string TypeClick(int id) {
  return StringExtensions::ToSnakeCase(engine::EnumToString(static_cast<LocalNotificationType>(id)));
}

}  // namespace

void KTRPushNotificationService::Awake() {
  // The base runs first, as it sets up the singleton and the focus listener.
  PushNotificationService::Awake();
  Register(std::make_shared<Offline24hNotification>());
  Register(std::make_shared<Offline72hNotification>());
  Register(std::make_shared<Offline168hNotification>());
  Register(std::make_shared<Local8hNotification>());
  Register(std::make_shared<Local12hNotification>());
  Register(std::make_shared<Local15hNotification>());
  Register(std::make_shared<Local21hNotification>());
  Register(std::make_shared<LuckySpinNotification>());
}

void KTRPushNotificationService::LogReceivedNotification(int id) {
  // Without a loaded user record the player's own handling is skipped, but the analytics event is
  // still sent.
  if (Player::Instance().userInfo) Player::CurrentUser().HandleLocalNotification(id);
  FirebaseManager::Instance()->TrackNotificationReceive(TypeClick(id), Source);
}

void KTRPushNotificationService::LogClickNotification(int id) {
  FirebaseManager::Instance()->TrackNotificationClick(TypeClick(id), Source);
}
