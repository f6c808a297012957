#pragma once
#include <string>

namespace sdk {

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
};

// Records what it was asked.
class SimAttributionSdk : public IAttributionSdk {
 public:
  void SetIsDebug(bool debug) override { isDebug = debug; }
  void SetCollectDeviceId(bool collect) override { collectDeviceId = collect; }
  void InitSdk(const std::string& key, const std::string& app) override {
    devKey = key;
    appId = app;
  }
  void StartSdk() override { started = true; }
  std::string GetAttributionId() const override { return "sim-attribution-id"; }
  void StartAdRevenueConnector() override { connectorStarted = true; }

  bool isDebug = true;
  bool collectDeviceId = false;
  std::string devKey;
  std::string appId;
  bool started = false;
  bool connectorStarted = false;
};

}  // namespace sdk
