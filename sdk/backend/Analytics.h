#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace sdk {

// A parameter value is a text, a 64-bit integer or a double.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
  bool operator==(const AnalyticsEvent&) const = default;
};

// The backend's analytics service.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetSessionTimeoutDuration(std::chrono::seconds timeout) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// Keeps what the game reported in memory and appends each event as one JSON line to a file, so a run can be
// inspected afterwards. Events logged while collection is off are dropped, as the real service drops them.
class SimAnalytics : public IAnalytics {
 public:
  static constexpr const char* FileName = "analytics.jsonl";

  // An empty path keeps the events in memory only.
  explicit SimAnalytics(std::filesystem::path eventFile = {});

  void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
  void SetSessionTimeoutDuration(std::chrono::seconds timeout) override { sessionTimeout = timeout; }
  void SetUserId(const std::string& id) override { userId = id; }
  void SetUserProperty(const std::string& name, const std::string& value) override { userProperties.Set(name, value); }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

  bool collectionEnabled = true;
  std::chrono::seconds sessionTimeout{0};
  std::string userId;
  engine::OrderedMap<std::string, std::string> userProperties;
  // The events logged, oldest first. With an event file, which holds them all, only the most recent are kept here
  // (at least kKeptWithFile), so a long run does not grow with its events.
  const std::vector<AnalyticsEvent>& Events() const { return events; }
  static constexpr std::size_t kKeptWithFile = 1024;

 private:
  void Append(const AnalyticsEvent& event);

  std::filesystem::path file;
  std::vector<AnalyticsEvent> events;
  bool fileFailed = false;
};

}  // namespace sdk
