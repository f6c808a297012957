#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

// The social network SDK: only started; nothing reads a result from it.
class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  // Calls onInitComplete on the main loop once the SDK has started.
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual void SetDataProcessingOptions(std::vector<std::string> options) = 0;
};

// Starts on the next frame (while the SDK object, owned by a shared_ptr, still exists), or never when `completes`
// is false.
class SimSocialSdk : public ISocialSdk, public std::enable_shared_from_this<SimSocialSdk> {
 public:
  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override { ++appActivations; }
  void SetAdvertiserTrackingEnabled(bool enabled) override { advertiserTracking = enabled; }
  void SetDataProcessingOptions(std::vector<std::string> options) override { dataProcessingOptions = options; }

  bool completes = true;
  bool initialized = false;
  int appActivations = 0;
  bool advertiserTracking = false;
  std::vector<std::string> dataProcessingOptions{"unset"};
};

}  // namespace sdk
