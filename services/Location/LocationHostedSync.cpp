#include "core/Time/Location/LocationHostedSync.h"

#include <algorithm>
#include <chrono>

#include "core/Time/DateTime.h"
#include "core/Time/TimeExtension.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Hash/HashService.h"
#include "core/Utilities/Json/JsonService.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"
#include "rules/GameData/ConfigDataManager.h"

LocationHostedSync& LocationHostedSync::Instance() { return Singleton::Of<LocationHostedSync>(); }
LocationManager& LocationManager::Instance() { return Singleton::Of<LocationManager>(); }

LocationHostedSync::Request LocationHostedSync::CreateRequest(const ApiUtilsConfigItem& config) {
  // Unix time of the device clock, never the game clock: the server checks it against its own.
  const std::int64_t createdTime = (DateTime::UtcNow() - TimeConstant::TimeBase).Ticks() / TimeSpan::TicksPerSecond;
  const std::string hash =
      HashService::Instance().Hash(std::to_string(createdTime + config.apiVersion) + config.apiSecretKey);
  return {"http://" + config.apiHost + ":" + std::to_string(config.apiPort) + "/" + std::string(LOCATION_GET_ROUTE),
          {{"api_version", std::to_string(config.apiVersion)},
           {"created_time", std::to_string(createdTime)},
           {"hash", hash}}};
}

std::optional<LocationInbound> LocationHostedSync::ReadAnswer(const engine::HttpResponse& response) {
  const bool success = (response.status >= 200 && response.status <= 299) || response.status == 304;
  if (!success) return std::nullopt;
  auto json = engine::json::TryParse(response.body);
  if (!json || !json->is_object()) return std::nullopt;
  // Without its time the answer would only repeat the device's own clock.
  auto time = json->find(LocationInbound::TimeKey);
  if (time == json->end() || time->is_null()) return std::nullopt;
  LocationInbound answer;
  try {
    answer = JsonService::Instance().DeserializeJson<LocationInbound>(*json);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const std::int64_t LatestMilliseconds =
      (TimeConstant::LatestOutsideTime.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  if (answer.CurrentTimeInMillisecond < 0 || answer.CurrentTimeInMillisecond > LatestMilliseconds) return std::nullopt;
  // A clock wrong by years is a broken or hostile server, not a device set a little off: every stamp the game
  // writes would follow it and stay there.
  const std::int64_t device = TimeExtension::TimeInMilliseconds(DateTime::UtcNow());
  const std::int64_t drift = answer.CurrentTimeInMillisecond - device;
  if (drift > MaxDriftMilliseconds || drift < -MaxDriftMilliseconds) return std::nullopt;
  return answer;
}

void LocationHostedSync::SendRequest(const Request& request, float timeout, std::shared_ptr<FetchState> state) {
  // An answer after the fetch's time limit is not waited for, so the request ends there too: a server that trickles
  // its reply for ever would otherwise hold the request (and a host waiting on it) for ever.
  const float seconds = timeout > 0 ? std::min(timeout, 3600.0f) : 0.0f;
  const auto limit = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
  engine::HttpOptions options;
  options.connectTimeout = options.readTimeout = options.deadline = limit;
  engine::HttpClient::Get(
      request.url, request.headers,
      [state](engine::HttpResponse response) {
        auto answer = ReadAnswer(response);
        if (answer && !state->answer) state->answer = std::move(answer);
        ++state->completedRequests;
      },
      options);
}

engine::Task<std::optional<LocationInbound>> LocationHostedSync::FetchAsync(float timeout,
                                                                            engine::CancellationToken token) {
  ConfigDataManager::Table<ApiUtilsConfig> config;
  try {
    config = co_await ConfigDataManager::Instance()->LoadApiUtilsConfig(token);
  } catch (const engine::OperationCanceled&) {
    throw;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Server-time endpoints unavailable: ") + e.what());
    co_return std::nullopt;
  }
  const int rows = config ? static_cast<int>(config->items.size()) : 0;
  auto state = std::make_shared<FetchState>();
  if (config)
    for (const auto& row : config->items) SendRequest(CreateRequest(row), timeout, state);
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  for (;;) {
    if (state->answer) co_return state->answer;
    if (state->completedRequests >= rows) co_return std::nullopt;
    if (engine::Time::realtimeSinceStartupAsDouble() - start > timeout) co_return std::nullopt;
    co_await engine::NextFrame(token);
  }
}
