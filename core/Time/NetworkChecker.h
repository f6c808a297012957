#pragma once
#include <cstdint>
#include <functional>

#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/tasks/Task.h"

// Owns the server-time fetch (one batch of requests at a time, shared by every caller that overlaps it) and
// answers whether the device has a network at all.
class NetworkChecker : public PersistentMonoSingleton<NetworkChecker> {
 public:
  static constexpr float DefaultConnectionTimeout = 5.0f;
  static constexpr int DefaultDelayToReconnectMillisecond = 2000;

  // Set on the scene object; a value of 0 or less uses the default, so a fetch always waits for an answer.
  float connectionTimeout = DefaultConnectionTimeout;
  int delayToReconnectMillisecond = DefaultDelayToReconnectMillisecond;

  static std::int64_t ServerTimeDeltaInSeconds();
  // Any network reachability; no request is made.
  static bool HasInternet();
  // One fetch: whether the server time was heard.
  static engine::Task<bool> RunCheckConnectionAsync(engine::CancellationToken token = {});
  // One fetch; on success the callback runs, on failure the player sees the "no_internet" toast.
  static engine::Task<void> RunCheckConnectionWithCallbackAsync(std::function<void()> actionCallback,
                                                                engine::CancellationToken token = {});
  // Fetches until one succeeds, waiting delayToReconnectMillisecond of real time between attempts. Only the
  // token ends it early.
  static engine::Task<void> WaitForConnectionAsync(engine::CancellationToken token = {});

  engine::Task<bool> WaitForUpdateDeltaTimeFromServerAsync(engine::CancellationToken token);

 private:
  float Timeout() const { return connectionTimeout > 0 ? connectionTimeout : DefaultConnectionTimeout; }
  int ReconnectDelay() const {
    return delayToReconnectMillisecond > 0 ? delayToReconnectMillisecond : DefaultDelayToReconnectMillisecond;
  }
  void EndFetch(bool result);

  std::int64_t _serverTimeDeltaInSeconds = 0;
  bool _hasStartedFetching = false;
  bool _hasDoneFetching = false;
  bool _connectionFetchedResult = false;
};
