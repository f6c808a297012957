#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

struct AdInfo {
  std::string AdUnitIdentifier;
  std::string NetworkName;
  std::string Placement;
  double Revenue = 0;  // US dollars
};

// The ads mediation SDK. Everything it reports comes back through the callbacks, on the main loop.
class IAdsSdk {
 public:
  struct Callbacks {
    std::function<void()> OnSdkInitialized;
    std::function<void(const std::string& adUnitId)> OnRewardedAdLoaded;
    std::function<void(const std::string& adUnitId, int errorCode)> OnRewardedAdLoadFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> OnRewardedAdDisplayed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> OnRewardedAdDisplayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> OnRewardedAdReceivedReward;
    std::function<void(const std::string& adUnitId, const AdInfo&)> OnRewardedAdHidden;
  };

  virtual ~IAdsSdk() = default;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetCallbacks(Callbacks callbacks) = 0;
  virtual void SetVerboseLogging(bool on) = 0;
  virtual void SetCreativeDebuggerEnabled(bool on) = 0;
  virtual void InitializeSdk() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
};

// Scripted mediation: whether ads fill, and how a shown rewarded ad ends. Callbacks arrive on the next frame while
// the SDK object, owned by a shared_ptr, still exists.
class SimAdsSdk : public IAdsSdk, public std::enable_shared_from_this<SimAdsSdk> {
 public:
  enum class RewardedEnd { Rewarded, ClosedEarly, DisplayFailed };

  void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }
  void SetDoNotSell(bool value) override { doNotSell = value; }
  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void SetCallbacks(Callbacks value) override { callbacks = std::move(value); }
  void SetVerboseLogging(bool on) override { verboseLogging = on; }
  void SetCreativeDebuggerEnabled(bool on) override { creativeDebugger = on; }
  void InitializeSdk() override;
  void SetUserId(const std::string& id) override { userId = id; }
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
  void HideBanner(const std::string&) override { ++bannerHides; }

  // Scripted outcomes.
  bool fills = true;  // a rewarded ad loads
  RewardedEnd rewardedEnd = RewardedEnd::Rewarded;
  double revenue = 0.01;

  // What the game asked for.
  bool hasUserConsent = false;
  bool doNotSell = true;
  std::string sdkKey;
  bool verboseLogging = true;
  bool creativeDebugger = true;
  bool initialized = false;
  std::string userId;
  int bannerHides = 0;
  std::vector<std::string> shownPlacements;

 private:
  void Later(std::function<void(SimAdsSdk&)> fn);

  Callbacks callbacks;
  std::string loadedUnit;  // the rewarded unit with an ad ready; empty when none
};

}  // namespace sdk
