#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Time/Location/LocationInbound.h"
#include "engine/io/HttpClient.h"
#include "engine/tasks/Task.h"

// A row of the utility server's endpoint table (rules/GameData/ApiConfigs.h).
struct ApiUtilsConfigItem;

// Asks every endpoint of the utility server for its time at once; the first good answer wins.
class LocationHostedSync {
 public:
  static constexpr std::string_view LOCATION_GET_ROUTE = "location/get";

  struct Request {
    std::string url;
    engine::HttpHeaders headers;
  };

  static LocationHostedSync& Instance();

  // The first good answer, or none when every endpoint failed or `timeout` seconds passed first. Requests still
  // running at the end are left to finish. Cancelling the token ends the wait with OperationCanceled.
  engine::Task<std::optional<LocationInbound>> FetchAsync(float timeout, engine::CancellationToken token);

  // Plain-HTTP GET of "location/get" with the headers api_version, created_time (Unix seconds of the device clock)
  // and hash (SHA-256 hex of the sum created_time + apiVersion in decimal followed by the shared secret).
  static Request CreateRequest(const ApiUtilsConfigItem& config);
  // Farthest a server's time may be from the device clock: three years.
  static constexpr std::int64_t MaxDriftMilliseconds = 3LL * 366 * 24 * 3600 * 1000;
  // An answer counts only with a success status, a readable body and the time member "7" holding a time between
  // 1970 and 2200, within MaxDriftMilliseconds of the device clock.
  static std::optional<LocationInbound> ReadAnswer(const engine::HttpResponse& response);

 private:
  // What one fetch has heard; each fetch has its own, so a late request of an earlier fetch cannot end a later one.
  struct FetchState {
    std::optional<LocationInbound> answer;
    int completedRequests = 0;
  };
  // The request ends (answered or not) within `timeout` seconds.
  static void SendRequest(const Request& request, float timeout, std::shared_ptr<FetchState> state);
};

// The entry point of the server-time request.
class LocationManager {
 public:
  static LocationManager& Instance();
  engine::Task<std::optional<LocationInbound>> FetchAsync(float timeout, engine::CancellationToken token) {
    return LocationHostedSync::Instance().FetchAsync(timeout, token);
  }
};
