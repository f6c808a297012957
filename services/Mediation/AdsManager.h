#pragma once
#include <functional>
#include <string>

#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/tasks/Task.h"
#include "sdk/Sdk.h"

// The one gateway between the game and the ads mediation SDK: starts it, keeps a rewarded ad and an interstitial
// loaded, creates the banner, and turns the SDK's callbacks into the caller's success or failure, the watch-ads
// quests, the interstitial time and the revenue events.
class AdsManager : public PersistentMonoSingleton<AdsManager> {
 public:
  static constexpr int MaxRetryExponent = 6;

  bool IsInitialized = false;
  bool IsInitBanner = false;
  std::function<void()> OnViewAdsSuccess;
  std::function<void()> OnViewAdsFailed;
  std::function<void()> OnViewInterstitialAdsSuccess;
  std::function<void()> OnViewInterstitialAdsFailed;

  // Consent, key, callbacks, logging off, SDK start; completes one frame later without waiting for the SDK.
  engine::Task<void> InitializeMediationAsync();
  // Skip-ads time succeeds at once without an ad; no ready ad shows the "ads_fail" toast and calls nothing; else
  // the banner is hidden and the ad shown, and at most one callback runs later (success only for a reward).
  void ShowRewardAds(const std::string& placement, std::function<void()> onViewAdsSuccess,
                     std::function<void()> onViewAdsFailed);
  bool IsRewardAdsAvailable() const;
  // Skip-ads time or no ready interstitial: nothing at all. The caller asks the remote gate first.
  void ShowInterstitialAds(const std::string& placement, std::function<void()> onViewAdsSuccess,
                           std::function<void()> onViewAdsFailed);
  bool IsInterstitialAdsAvailable() const;
  // Only once the banner is set up, and never during skip-ads time or with remove-ads.
  void ShowBannerAd();
  void HideBannerAd();
  void SetUserId(const std::string& userId);
  void ShowMediationDebugger();
  const std::string& GetAdUnitId() const;
  const std::string& GetAdInterstitialUnitId() const;
  const std::string& GetAdBannerUnitId() const;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  // The SDK callbacks, in the order the SDK gets them.
  void AddCallbacks();
  void AddCallback(sdk::AdsEvent event, void (AdsManager::*handler)(const sdk::AdEvent&));
  void OnSdkInitialized(const sdk::AdEvent&);
  void OnRewardedAdLoaded(const sdk::AdEvent&);
  void OnRewardedAdLoadFailed(const sdk::AdEvent&);
  void OnRewardedAdRevenuePaid(const sdk::AdEvent& event);
  void OnRewardedAdHidden(const sdk::AdEvent&);
  void OnRewardedAdDisplayFailed(const sdk::AdEvent&);
  void OnRewardedAdReceivedReward(const sdk::AdEvent& event);
  void OnInterstitialLoaded(const sdk::AdEvent&);
  void OnInterstitialLoadFailed(const sdk::AdEvent&);
  void OnInterstitialDisplayed(const sdk::AdEvent&);
  void OnInterstitialRevenuePaid(const sdk::AdEvent& event);
  void OnInterstitialHidden(const sdk::AdEvent&);
  void OnInterstitialDisplayFailed(const sdk::AdEvent&);
  void OnBannerRevenuePaid(const sdk::AdEvent& event);
  void Ignore(const sdk::AdEvent&) {}

  void ViewAdsSuccess();
  void LoadRewardedAd();
  void LoadInterstitial();
  // One more failed load on `attempts`; the same unit loads again after 2^min(6, attempts) s of real time.
  void RetryLoad(int& attempts, void (AdsManager::*load)());
  engine::Task<void> LoadAfter(int delaySeconds, void (AdsManager::*load)());
  // Runs one callback of a pair, then clears both whatever happens.
  static void RunAndClear(std::function<void()> callback, std::function<void()>& success,
                          std::function<void()>& failed);
  // The connector's copy of one revenue; a failure there is only a warning.
  void TrackRevenueToConnector(const sdk::AdEvent& event, const std::string& adsType);

  int _retryAttempt = 0;
  int _retryInterstitialAttempt = 0;
};
