/*
 * Schedules local reminders when the app loses focus and cancels them when it regains focus, so
 * they are aimed at a player who is away. Registered kinds supply id, texts and time, and this
 * service hands them to the system's notification interface. CheckNotification must run once
 * before focus changes have any effect: it logs what was delivered or tapped, clears old reminders
 * and then opens scheduling. Subclasses add the kinds and override the logging hooks.
 */
#include "services/PushNotification/PushNotificationService.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceClock.h"
#include "engine/tasks/Tasks.h"
#include "sdk/Sdk.h"
#include "services/PushNotification/LocalNotificationType.h"

namespace {

sdk::ILocalNotifications& System() { return sdk::Sdk::Current().Get<sdk::ILocalNotifications>(); }

// A delivery time computed from saved stamps may lie centuries out; the system's time point cannot hold that.
std::chrono::system_clock::time_point ToUtcTimePoint(DateTime time) {
  // Ticks are counted from the Unix epoch in UTC, and the division drops any part of a
  // millisecond.
  const std::int64_t ticks = time.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks;
  return engine::DeviceClock::FromUnixMilliseconds(ticks / TimeSpan::TicksPerMillisecond);
}

}  // namespace

void INotificationObject::RegisterPushNotification(PushNotificationService& service) {
  // The question comes first because a kind may prepare its texts while answering it; a no sends
  // nothing.
  if (NeedPushNotification())
    service.SendNotification(GetNotificationId(), GetTitle(), GetDescription(), GetTimePushNotification());
}

void PushNotificationService::Awake() {
  PersistentMonoSingleton<PushNotificationService>::Awake();
  focusListener =
      engine::Application::Current().AddFocusListener([this](bool focused) { OnApplicationFocus(focused); });
}

// The listener captures this object, so it must be removed before the object goes away.
void PushNotificationService::OnDestroy() { engine::Application::Current().RemoveFocusListener(focusListener); }

void PushNotificationService::Start() { SetUpChannel().Forget(); }

engine::Task<void> PushNotificationService::SetUpChannel() {
  // The channel comes first, so it exists while the permission prompt is still open and whatever
  // the player answers.
  RegisterNotificationChannel();
  co_await RequestNotificationPermission();
}

void PushNotificationService::Register(std::shared_ptr<INotificationObject> notification) {
  // Compares pointers, not ids: the same object is added once, but two objects of one kind would
  // both stay.
  if (std::find(listNotification.begin(), listNotification.end(), notification) == listNotification.end())
    listNotification.push_back(std::move(notification));
}

void PushNotificationService::SendNotification(int id, const std::string& title, const std::string& body,
                                               DateTime deliveryTime, const std::string& smallIcon,
                                               const std::string& largeIcon) {
  sdk::LocalNotification notification{title,
                                      body,
                                      ToUtcTimePoint(deliveryTime),
                                      smallIcon.empty() ? DEFAULT_SMALL_ICON : smallIcon,
                                      largeIcon.empty() ? DEFAULT_LARGE_ICON : largeIcon,
                                      ""};
  // The kind's fixed id is what later lets the delivery check find this reminder again.
  System().SendNotificationWithExplicitID(notification, CHANNEL_ID, id);
}

// Delivered and tapped reminders are read before the two cancels, which may remove what those
// reads depend on. Scheduling opens last, so a focus change before this point cannot clear
// reminders that are not yet logged.
void PushNotificationService::CheckNotification() {
  CheckLogDeliveredNotifications();
  GetLastNotification();
  CancelAllDisplayedNotifications();
  DismissAllNotifications();
  canPush = true;
}

void PushNotificationService::CheckLogDeliveredNotifications() {
  for (const auto& [type, name] : engine::EnumNames<LocalNotificationType>::values) {
    const int id = static_cast<int>(type);
    if (System().CheckScheduledNotificationStatus(id) == sdk::NotificationStatus::Delivered)
      LogReceivedNotification(id);
  }
}

void PushNotificationService::GetLastNotification() {
  auto intent = System().GetLastNotificationIntent();
  // The system keeps reporting the opener on every later focus gain; one tap is one click.
  if (!intent || intent->Serial == lastClickSerial) return;
  // Stored before logging, so a failure in the logging call does not make the same tap count
  // again.
  lastClickSerial = intent->Serial;
  LogClickNotification(intent->Id);
}

void PushNotificationService::CancelAllDisplayedNotifications() { System().CancelAllDisplayedNotifications(); }

void PushNotificationService::DismissAllNotifications() { System().CancelAllScheduledNotifications(); }

void PushNotificationService::RegisterNotificationChannel() {
  System().RegisterNotificationChannel(
      {CHANNEL_ID, DEFAULT_CHANNEL, DESCRIPTION, sdk::NotificationImportance::High, true, true, true, true, "", 0});
}

engine::Task<void> PushNotificationService::RequestNotificationPermission() {
  auto request = System().RequestPermission();
  // The token ends the wait if this object is destroyed while the prompt is still open.
  auto token = GetCancellationTokenOnDestroy();
  while (request->Status() == sdk::PermissionStatus::RequestPending) co_await engine::NextFrame(token);
}

void PushNotificationService::QueueEvent(const std::string& eventText) { engine::Debug::Log(eventText); }

void PushNotificationService::ReceivedNotificationWhilePlay(int) {}
void PushNotificationService::LogReceivedNotification(int) {}
void PushNotificationService::LogClickNotification(int) {}

void PushNotificationService::OnApplicationFocus(bool focused) {
  if (engine::Application::Current().isEditor || !canPush) return;
  if (focused) {
    // The tap is read before the reminders are cleared, as in CheckNotification.
    GetLastNotification();
    DismissAllNotifications();
    CancelAllDisplayedNotifications();
    return;
  }
  // Walks a copy, so a kind registered during the loop cannot invalidate the iteration. Each loss
  // of focus schedules every wanted kind anew, with times counted from now.
  for (const auto& notification : std::vector(listNotification)) {
    // One kind whose time cannot be computed (a date past the calendar) costs only its own reminder.
    try {
      notification->RegisterPushNotification(*this);
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
    }
  }
}
