#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace sdk {

// Event values of the attribution service: text keys to text values, in the order given.
using AttributionValues = engine::OrderedMap<std::string, std::string>;

// One ad revenue handed to the ad-revenue connector.
struct AdRevenue {
  std::string networkName;
  std::string mediationNetwork;
  double revenue = 0;
  std::string currency;
  AttributionValues additionalParameters;
};

// The marketing attribution SDK and its ad-revenue connector.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void SetIsDebug(bool debug) = 0;
  virtual void SetCollectDeviceId(bool collect) = 0;
  virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
  virtual void StartSdk() = 0;
  // This installation's attribution id.
  virtual std::string GetAttributionId() const = 0;
  virtual void StartAdRevenueConnector() = 0;
  virtual void SendEvent(const std::string& eventName, const AttributionValues& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
  // The SDK's own log, under a tag.
  virtual void Log(const std::string& tag, const std::string& text) = 0;
};

// Records what it was asked.
class SimAttributionSdk : public IAttributionSdk {
 public:
  struct Event {
    std::string name;
    AttributionValues values;
  };

  void SetIsDebug(bool debug) override { isDebug = debug; }
  void SetCollectDeviceId(bool collect) override { collectDeviceId = collect; }
  void InitSdk(const std::string& key, const std::string& app) override {
    devKey = key;
    appId = app;
  }
  void StartSdk() override { started = true; }
  std::string GetAttributionId() const override { return "sim-attribution-id"; }
  void StartAdRevenueConnector() override { connectorStarted = true; }
  void SendEvent(const std::string& eventName, const AttributionValues& values) override {
    events.push_back({eventName, values});
  }
  void LogAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }
  void Log(const std::string& tag, const std::string& text) override { logs.push_back({tag, text}); }

  bool isDebug = true;
  bool collectDeviceId = false;
  std::string devKey;
  std::string appId;
  bool started = false;
  bool connectorStarted = false;
  std::vector<Event> events;
  std::vector<AdRevenue> revenues;
  std::vector<std::pair<std::string, std::string>> logs;
};

}  // namespace sdk
