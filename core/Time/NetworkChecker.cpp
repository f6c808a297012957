/*
 * Turns server answers into a clock offset and reports whether the server was heard. The static
 * calls go through the single instance, where the first caller starts a fetch and overlapping
 * callers wait for its result. A good answer updates the stored offset, then anchors TimeManager,
 * and only then releases the waiting callers.
 */
#include "core/Time/NetworkChecker.h"

#include "core/Time/DateTime.h"
#include "core/Time/Location/LocationHostedSync.h"
#include "core/Time/TimeExtension.h"
#include "core/Time/TimeManager.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "engine/device/Application.h"
#include "engine/tasks/Tasks.h"

std::int64_t NetworkChecker::ServerTimeDeltaInSeconds() { return Instance()->_serverTimeDeltaInSeconds; }

bool NetworkChecker::HasInternet() {
  return engine::Application::Current().internetReachability != engine::NetworkReachability::NotReachable;
}

engine::Task<bool> NetworkChecker::RunCheckConnectionAsync(engine::CancellationToken token) {
  return Instance()->WaitForUpdateDeltaTimeFromServerAsync(token);
}

engine::Task<void> NetworkChecker::RunCheckConnectionWithCallbackAsync(std::function<void()> actionCallback,
                                                                       engine::CancellationToken token) {
  const bool connected = co_await RunCheckConnectionAsync(token);
  if (connected) {
    // An empty callback is allowed; success then passes silently.
    if (actionCallback) actionCallback();
  } else {
    ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::NO_INTERNET),
                                   ToastVisualType::Text, nullptr);
  }
}

engine::Task<void> NetworkChecker::WaitForConnectionAsync(engine::CancellationToken token) {
  // The awaited result is kept in a local: g++ 12 mishandles a co_await inside a loop condition.
  for (;;) {
    const bool connected = co_await RunCheckConnectionAsync(token);
    if (connected) co_return;
    // Reached only after a failed attempt, so a first success returns without delay.
    co_await engine::Delay(Instance()->ReconnectDelay(), engine::DelayType::Real, token);
  }
}

// Closes the fetch for success, failure and cancellation alike; without it waiting callers would
// stay blocked and no new fetch could start.
void NetworkChecker::EndFetch(bool result) {
  _hasStartedFetching = false;
  _hasDoneFetching = true;
  _connectionFetchedResult = result;
}

engine::Task<bool> NetworkChecker::WaitForUpdateDeltaTimeFromServerAsync(engine::CancellationToken token) {
  if (_hasStartedFetching) {
    // Another caller's fetch is in flight: share its result.
    co_await engine::WaitUntil([this] { return _hasDoneFetching; }, token);
    co_return _connectionFetchedResult;
  }
  // Set before the first co_await, so a call arriving during the fetch takes the sharing branch
  // above.
  _hasStartedFetching = true;
  _hasDoneFetching = false;
  std::optional<LocationInbound> answer;
  try {
    answer = co_await LocationManager::Instance().FetchAsync(Timeout(), token);
  } catch (...) {
    // A cancelled or failed fetch still ends, so callers waiting on it are released.
    EndFetch(false);
    // The caller that started the fetch gets the exception, while those sharing it get false.
    throw;
  }
  if (answer) {
    // Whole seconds, truncated toward zero: a server 1500 ms ahead gives 1. Without an answer the
    // previous offset stays.
    _serverTimeDeltaInSeconds =
        (answer->CurrentTimeInMillisecond - TimeExtension::TimeInMilliseconds(DateTime::UtcNow())) / 1000;
    TimeManager::OnServerTimeFetched(_serverTimeDeltaInSeconds);
  }
  EndFetch(answer.has_value());
  co_return answer.has_value();
}
