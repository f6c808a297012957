#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sdk {

// What the SDK reports of one ad.
struct AdInfo {
  std::string AdUnitIdentifier;
  std::string NetworkName;
  std::string Placement;
  double Revenue = 0;  // US dollars
};

// The SDK's callbacks, by kind of ad.
enum class AdsEvent {
  SdkInitialized,
  RewardedLoaded,
  RewardedLoadFailed,
  RewardedDisplayed,
  RewardedClicked,
  RewardedRevenuePaid,
  RewardedHidden,
  RewardedDisplayFailed,
  RewardedReceivedReward,
  InterstitialLoaded,
  InterstitialLoadFailed,
  InterstitialDisplayed,
  InterstitialClicked,
  InterstitialRevenuePaid,
  InterstitialHidden,
  InterstitialDisplayFailed,
  BannerLoaded,
  BannerLoadFailed,
  BannerClicked,
  BannerRevenuePaid,
  BannerExpanded,
  BannerCollapsed,
};

struct AdEvent {
  std::string adUnitId;
  AdInfo info;        // empty for the start and for loads
  int errorCode = 0;  // load and display failures
};

using AdsCallback = std::function<void(const AdEvent&)>;

enum class BannerPosition { TopCenter, BottomCenter };

// The ads mediation SDK. Everything it reports comes back through the callbacks, on the main loop.
class IAdsSdk {
 public:
  virtual ~IAdsSdk() = default;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  // Adds a callback of that kind; callbacks of one kind run in the order they were added.
  virtual void AddCallback(AdsEvent event, AdsCallback callback) = 0;
  virtual void SetVerboseLogging(bool on) = 0;
  virtual void SetCreativeDebuggerEnabled(bool on) = 0;
  virtual void InitializeSdk() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // The country of the SDK's configuration, as reported once it has started.
  virtual std::string CountryCode() const = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  // The SDK's own screen listing its ad networks and their state, for testers.
  virtual void ShowMediationDebugger() = 0;
};

// Scripted mediation: whether ads fill, and how a shown ad ends. Callbacks arrive on the next frame while the SDK
// object, owned by a shared_ptr, still exists. A shown ad reports displayed, clicked (when scripted), its revenue,
// the reward (rewarded ads watched to the end) and hidden, in that order.
class SimAdsSdk : public IAdsSdk, public std::enable_shared_from_this<SimAdsSdk> {
 public:
  enum class RewardedEnd { Rewarded, ClosedEarly, DisplayFailed };
  enum class InterstitialEnd { Shown, DisplayFailed };
  static constexpr const char* NetworkName = "SimNetwork";

  void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }
  void SetDoNotSell(bool value) override { doNotSell = value; }
  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void AddCallback(AdsEvent event, AdsCallback callback) override;
  void SetVerboseLogging(bool on) override { verboseLogging = on; }
  void SetCreativeDebuggerEnabled(bool on) override { creativeDebugger = on; }
  void InitializeSdk() override;
  void SetUserId(const std::string& id) override { userId = id; }
  std::string CountryCode() const override { return countryCode; }
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
  void ShowBanner(const std::string&) override { ++bannerShows; }
  void HideBanner(const std::string&) override { ++bannerHides; }
  void ShowMediationDebugger() override { ++mediationDebuggerShows; }

  // The banner earns: its revenue callback on the next frame.
  void PayBannerRevenue(const std::string& placement);

  // Scripted outcomes.
  bool fills = true;              // a rewarded ad loads
  bool interstitialFills = true;  // an interstitial loads
  RewardedEnd rewardedEnd = RewardedEnd::Rewarded;
  InterstitialEnd interstitialEnd = InterstitialEnd::Shown;
  bool clicked = false;  // the player taps a shown ad
  double revenue = 0.01;
  std::string countryCode = "US";

  // What the game asked for.
  bool hasUserConsent = false;
  bool doNotSell = true;
  std::string sdkKey;
  bool verboseLogging = true;
  bool creativeDebugger = true;
  bool initialized = false;
  std::string userId;
  int rewardedLoadRequests = 0;
  int interstitialLoadRequests = 0;
  std::vector<AdsEvent> callbackOrder;  // each kind once, when its first callback was added
  std::vector<std::string> shownPlacements;
  std::vector<std::string> shownInterstitialPlacements;
  std::string bannerUnit;  // empty until a banner is created
  BannerPosition bannerPosition = BannerPosition::TopCenter;
  std::map<std::string, std::string> bannerExtraParameters;
  engine::Color bannerBackground = engine::Color::clear();
  int bannerShows = 0;
  int bannerHides = 0;
  int mediationDebuggerShows = 0;

 private:
  // What differs between rewarded ads and interstitials.
  struct Kind {
    bool SimAdsSdk::*fills;
    int SimAdsSdk::*loadRequests;
    std::string SimAdsSdk::*loadedUnit;
    std::vector<std::string> SimAdsSdk::*shownPlacements;
    AdsEvent loaded, loadFailed, displayed, clickedEvent, revenuePaid, hidden, displayFailed;
  };
  static const Kind Rewarded;
  static const Kind Interstitial;

  void Later(std::function<void(SimAdsSdk&)> fn);
  void Raise(AdsEvent event, const AdEvent& data);
  void Load(const std::string& adUnitId, const Kind& kind);
  bool IsReady(const std::string& adUnitId, const Kind& kind) const;
  // A shown ad reports displayed, clicked, revenue, then `shown`'s reports, then hidden; or fails to display.
  void Show(const std::string& adUnitId, const std::string& placement, const Kind& kind,
            std::function<bool(SimAdsSdk&)> displays, std::function<void(SimAdsSdk&, const AdEvent&)> shown);

  std::map<AdsEvent, std::vector<AdsCallback>> callbacks;
  std::string loadedUnit;              // the rewarded unit with an ad ready; empty when none
  std::string loadedInterstitialUnit;  // likewise for interstitials
};

}  // namespace sdk
