#pragma once
#include <functional>
#include <string>

#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/tasks/Task.h"
#include "sdk/Sdk.h"

// The one gateway between the game and the ads mediation SDK: starts it, keeps a rewarded ad loaded and turns its
// callbacks into the caller's success or failure.
class AdsManager : public PersistentMonoSingleton<AdsManager> {
 public:
  static constexpr int MaxRetryExponent = 6;

  bool IsInitialized = false;
  bool IsInitBanner = false;
  std::function<void()> OnViewAdsSuccess;
  std::function<void()> OnViewAdsFailed;

  // Consent, key, callbacks, logging off, SDK start; completes one frame later without waiting for the SDK.
  engine::Task<void> InitializeMediationAsync();
  // Skip-ads time succeeds at once without an ad; no ready ad shows the "ads_fail" toast and calls nothing; else
  // the banner is hidden and the ad shown, and exactly one callback runs later (success only for a reward).
  void ShowRewardAds(const std::string& placement, std::function<void()> onViewAdsSuccess,
                     std::function<void()> onViewAdsFailed);
  bool IsRewardAdsAvailable() const;
  void HideBannerAd();
  void SetUserId(const std::string& userId);
  const std::string& GetAdUnitId() const;
  const std::string& GetAdBannerUnitId() const;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  sdk::IAdsSdk::Callbacks MakeCallbacks();
  void OnSdkInitialized();
  void ViewAdsSuccess();
  void OnRewardedAdLoadFailed();
  engine::Task<void> RetryLoadRewardedAd(int delaySeconds);
  void LoadRewardedAd();
  // Runs one of the stored callbacks, then clears both whatever happens.
  void RunRewardedCallback(std::function<void()> callback);

  int _retryAttempt = 0;
};
