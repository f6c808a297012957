/*
 * Shows rewarded, interstitial and banner ads through the mediation SDK. InitializeMediationAsync
 * adds the handlers and starts the SDK; OnSdkInitialized then loads the first ads and creates the
 * banner, and a hidden or failed full-screen ad leads to the next load. The Show methods for
 * rewarded and interstitial ads store the caller's two callbacks, and a later SDK event runs one
 * and clears both through RunAndClear. The two formats keep separate callbacks and retry counters,
 * so one does not disturb the other.
 */
#include "services/Mediation/AdsManager.h"

#include <algorithm>

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "engine/tasks/Tasks.h"
#include "rules/Quest/QuestHelper.h"
#include "services/Config/GameConfig.h"
#include "services/Mediation/AdsPolicy.h"
#include "services/Tracking/FirebaseManager.h"
#include "services/Tracking/MktTrackingManager.h"

namespace {

constexpr const char* kRewardAds = "reward_ads";
// Sent beside the revenue figure, which goes out as the SDK reports it, without conversion.
constexpr const char* kCurrency = "USD";

sdk::IAdsSdk& Sdk() { return sdk::Sdk::Current().Get<sdk::IAdsSdk>(); }

// The SDK may report after the records are gone (a test's end, a reload); such reports change no record.
UserInfo* User() { return Player::Instance().userInfo.get(); }

}  // namespace

engine::Task<void> AdsManager::InitializeMediationAsync() {
  AdsPolicy::Setup();
  Sdk().SetSdkKey(GameConfig::Instance()->AdsSdkKey());
  // Must come before InitializeSdk: the first loads and the banner hang on the SdkInitialized
  // event, and without a handler in place nothing would start them.
  AddCallbacks();
  IsInitBanner = true;
  Sdk().SetVerboseLogging(false);
  Sdk().SetCreativeDebuggerEnabled(false);
  Sdk().InitializeSdk();
  co_await engine::NextFrame(GetCancellationTokenOnDestroy());
}

void AdsManager::AddCallback(sdk::AdsEvent event, void (AdsManager::*handler)(const sdk::AdEvent&)) {
  // The SDK may answer after this manager is gone; each callback checks first.
  engine::Handle<AdsManager> self(this);
  // The lambda outlives this call, so it holds the handle and the member pointer by value.
  Sdk().AddCallback(event, [self, handler](const sdk::AdEvent& data) {
    if (self) (self.Get()->*handler)(data);
  });
}

void AdsManager::AddCallbacks() {
  using E = sdk::AdsEvent;
  AddCallback(E::SdkInitialized, &AdsManager::OnSdkInitialized);
  AddCallback(E::RewardedLoaded, &AdsManager::OnRewardedAdLoaded);
  AddCallback(E::RewardedLoadFailed, &AdsManager::OnRewardedAdLoadFailed);
  AddCallback(E::RewardedDisplayed, &AdsManager::Ignore);
  AddCallback(E::RewardedClicked, &AdsManager::Ignore);
  // Reward, revenue and hidden are separate events, and each handler does its own part without
  // relying on the others having run.
  AddCallback(E::RewardedRevenuePaid, &AdsManager::OnRewardedAdRevenuePaid);
  AddCallback(E::RewardedHidden, &AdsManager::OnRewardedAdHidden);
  AddCallback(E::RewardedDisplayFailed, &AdsManager::OnRewardedAdDisplayFailed);
  AddCallback(E::RewardedReceivedReward, &AdsManager::OnRewardedAdReceivedReward);
  AddCallback(E::InterstitialLoaded, &AdsManager::OnInterstitialLoaded);
  AddCallback(E::InterstitialLoadFailed, &AdsManager::OnInterstitialLoadFailed);
  AddCallback(E::InterstitialDisplayed, &AdsManager::OnInterstitialDisplayed);
  AddCallback(E::InterstitialClicked, &AdsManager::Ignore);
  AddCallback(E::InterstitialRevenuePaid, &AdsManager::OnInterstitialRevenuePaid);
  AddCallback(E::InterstitialHidden, &AdsManager::OnInterstitialHidden);
  AddCallback(E::InterstitialDisplayFailed, &AdsManager::OnInterstitialDisplayFailed);
  AddCallback(E::BannerLoaded, &AdsManager::Ignore);
  AddCallback(E::BannerLoadFailed, &AdsManager::Ignore);
  AddCallback(E::BannerClicked, &AdsManager::Ignore);
  AddCallback(E::BannerRevenuePaid, &AdsManager::OnBannerRevenuePaid);
  AddCallback(E::BannerExpanded, &AdsManager::Ignore);
  AddCallback(E::BannerCollapsed, &AdsManager::Ignore);
}

void AdsManager::OnSdkInitialized(const sdk::AdEvent&) {
  // Also opens SetUserId, which does nothing before this.
  IsInitialized = true;
  LoadRewardedAd();
  LoadInterstitial();
  const std::string& banner = GetAdBannerUnitId();
  Sdk().CreateBanner(banner, sdk::BannerPosition::BottomCenter);
  Sdk().SetBannerExtraParameter(banner, "adaptive_banner", "false");
  Sdk().SetBannerBackgroundColor(banner, engine::Color(0, 0, 0, 1));
}

void AdsManager::LoadRewardedAd() { Sdk().LoadRewardedAd(GetAdUnitId()); }

void AdsManager::LoadInterstitial() { Sdk().LoadInterstitial(GetAdInterstitialUnitId()); }

// The wait doubles with each failure in a row: the first gives 2 seconds, the second 4, the third
// 8, up to the exponent's cap. The cap also bounds the shift, so a long time offline cannot push
// it past the width of an int. The counter comes in by reference because each format has its own.
void AdsManager::RetryLoad(int& attempts, void (AdsManager::*load)()) {
  attempts += 1;
  LoadAfter(1 << std::min(MaxRetryExponent, attempts), load).Forget();
}

engine::Task<void> AdsManager::LoadAfter(int delaySeconds, void (AdsManager::*load)()) {
  // Delay takes milliseconds, so 8 seconds become 8000. Destroying the manager cancels the wait,
  // and the load is then not called on a dead object.
  co_await engine::Delay(delaySeconds * 1000, engine::DelayType::Real, GetCancellationTokenOnDestroy());
  (this->*load)();
}

// A successful load ends the run of failures, so the next failure waits 2 seconds again.
void AdsManager::OnRewardedAdLoaded(const sdk::AdEvent&) { _retryAttempt = 0; }

void AdsManager::OnRewardedAdLoadFailed(const sdk::AdEvent&) { RetryLoad(_retryAttempt, &AdsManager::LoadRewardedAd); }

void AdsManager::OnRewardedAdReceivedReward(const sdk::AdEvent& event) {
  // Before the record check, so the screen gets its answer even when there is no player record to
  // count the ad in.
  ViewAdsSuccess();
  UserInfo* user = User();
  if (!user) return;
  // Raised before the reports below, which take the new total: the first rewarded ad is reported
  // as 1.
  user->Tracking.IAACount += 1;
  auto* tracking = MktTrackingManager::Instance();
  tracking->TrackAdsComplete(user->PlayerId(), kRewardAds, event.info.NetworkName, event.info.Placement,
                             TextFormat::ShortestText(event.info.Revenue), kCurrency);
  tracking->TrackAdsCompleteSpecialTime(user->Tracking.IAACount, user->PlayerId(), kRewardAds);
}

void AdsManager::OnRewardedAdRevenuePaid(const sdk::AdEvent& event) {
  FirebaseManager::Instance()->TrackAdsImpression(event.info.Revenue, event.info.Placement);
  TrackRevenueToConnector(event, kRewardAds);
  // A rewarded ad restarts the interstitial interval as well.
  if (UserInfo* user = User()) user->LastInterstitial = TimeManager::Now();
}

// The shown ad is used up, so the next one is requested now to be ready for the next
// ShowRewardAds.
void AdsManager::OnRewardedAdHidden(const sdk::AdEvent&) { LoadRewardedAd(); }

void AdsManager::OnRewardedAdDisplayFailed(const sdk::AdEvent&) {
  // The failure callback runs before the new load is asked for, and both callbacks are gone
  // afterwards, so a later event cannot answer this showing again.
  RunAndClear(OnViewAdsFailed, OnViewAdsSuccess, OnViewAdsFailed);
  LoadRewardedAd();
}

void AdsManager::OnInterstitialLoaded(const sdk::AdEvent&) { _retryInterstitialAttempt = 0; }

void AdsManager::OnInterstitialLoadFailed(const sdk::AdEvent&) {
  RetryLoad(_retryInterstitialAttempt, &AdsManager::LoadInterstitial);
}

// An interstitial counts as a success once it is displayed, without waiting for it to be closed; a
// rewarded ad waits for its reward event instead. The time stamp restarts the interval from the
// same moment.
void AdsManager::OnInterstitialDisplayed(const sdk::AdEvent&) {
  if (UserInfo* user = User()) user->LastInterstitial = TimeManager::Now();
  RunAndClear(OnViewInterstitialAdsSuccess, OnViewInterstitialAdsSuccess, OnViewInterstitialAdsFailed);
}

void AdsManager::OnInterstitialRevenuePaid(const sdk::AdEvent& event) {
  FirebaseManager::Instance()->TrackInterstitialAdsImpression(event.info.Revenue, event.info.Placement);
  TrackRevenueToConnector(event, "Interstitial");
}

void AdsManager::OnInterstitialHidden(const sdk::AdEvent&) { LoadInterstitial(); }

// LastInterstitial keeps its old value here, so an ad that did not appear does not restart the
// interval.
void AdsManager::OnInterstitialDisplayFailed(const sdk::AdEvent&) {
  RunAndClear(OnViewInterstitialAdsFailed, OnViewInterstitialAdsSuccess, OnViewInterstitialAdsFailed);
  LoadInterstitial();
}

void AdsManager::OnBannerRevenuePaid(const sdk::AdEvent& event) {
  // This report needs a player id and is skipped without a record; the two below go out either
  // way.
  if (UserInfo* user = User())
    MktTrackingManager::Instance()->TrackBannerRevenuePaid(user->PlayerId(), "banner_ads", event.info.NetworkName,
                                                           event.info.Placement,
                                                           TextFormat::ShortestText(event.info.Revenue), kCurrency);
  FirebaseManager::Instance()->TrackBannerAdsRevenue(event.info.Revenue, event.info.Placement);
  TrackRevenueToConnector(event, "Banner");
}

// A failed report is logged and goes no further, because callers have work left:
// OnRewardedAdRevenuePaid sets the interstitial time stamp after this call. Without a player
// record the id is sent empty.
void AdsManager::TrackRevenueToConnector(const sdk::AdEvent& event, const std::string& adsType) {
  try {
    UserInfo* user = User();
    MktTrackingManager::Instance()->TrackLogAdsRevenueToConnectorComplete(
        user ? user->PlayerId() : std::string(), Sdk().CountryCode(), event.info.AdUnitIdentifier, adsType,
        event.info.NetworkName, event.info.Placement, event.info.Revenue, kCurrency);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("Error Ads Tracking :") + e.what());
  }
}

void AdsManager::ShowRewardAds(const std::string& placement, std::function<void()> onViewAdsSuccess,
                               std::function<void()> onViewAdsFailed) {
  // Players who skip ads get the reward at once, with the same quest progress as a watched ad and
  // no call to the SDK.
  if (Player::CurrentUser().IsSkipAds()) {
    OnViewAdsSuccess = std::move(onViewAdsSuccess);
    OnViewAdsFailed = std::move(onViewAdsFailed);
    ViewAdsSuccess();
    return;
  }
  // Neither callback runs on this path; the toast is the only answer. The check comes before the
  // callbacks are stored, so those of an earlier showing stay in place.
  if (!IsRewardAdsAvailable()) {
    ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized("ads_fail"), ToastVisualType::Text, {});
    return;
  }
  // No handler here brings the banner back after the ad; that takes a call to ShowBannerAd.
  HideBannerAd();
  OnViewAdsSuccess = std::move(onViewAdsSuccess);
  OnViewAdsFailed = std::move(onViewAdsFailed);
  // The editor shows no ads: availability is reported as true there, and the success path runs at
  // once.
  if (engine::Application::Current().isEditor) {
    ViewAdsSuccess();
    return;
  }
  Sdk().ShowRewardedAd(GetAdUnitId(), placement);
}

// Shared by the SDK's reward event, the ad-skipping player and the editor. The quests advance in
// all three cases, while IAACount and the marketing reports belong to the reward event alone.
// Quests come first, so the screen's callback already sees their progress.
void AdsManager::ViewAdsSuccess() {
  QuestHelper::UpdateQuest(QuestType::WatchAds, 1);
  QuestHelper::UpdateEventQuest(QuestType::WatchAds, 1);
  RunAndClear(OnViewAdsSuccess, OnViewAdsSuccess, OnViewAdsFailed);
}

void AdsManager::ShowInterstitialAds(const std::string& placement, std::function<void()> onViewAdsSuccess,
                                     std::function<void()> onViewAdsFailed) {
  // Unlike a rewarded ad, this returns silently: no toast, no callback and no change to the
  // banner, so a caller cannot count on being answered.
  if (Player::CurrentUser().IsSkipAds() || !IsInterstitialAdsAvailable()) return;
  HideBannerAd();
  OnViewInterstitialAdsSuccess = std::move(onViewAdsSuccess);
  OnViewInterstitialAdsFailed = std::move(onViewAdsFailed);
  if (engine::Application::Current().isEditor) {
    RunAndClear(OnViewInterstitialAdsSuccess, OnViewInterstitialAdsSuccess, OnViewInterstitialAdsFailed);
    return;
  }
  Sdk().ShowInterstitial(GetAdInterstitialUnitId(), placement);
}

// The callback is a copy because callers pass one of the two members again as success or failed;
// it stays whole even if the callback changes that member. An empty callback is skipped. Both
// members are cleared after the call, also when it threw a standard exception, so one showing is
// answered at most once.
void AdsManager::RunAndClear(std::function<void()> callback, std::function<void()>& success,
                             std::function<void()>& failed) {
  try {
    if (callback) callback();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
  success = nullptr;
  failed = nullptr;
}

bool AdsManager::IsRewardAdsAvailable() const {
  // In the editor the first half decides, and the SDK is not asked.
  return engine::Application::Current().isEditor || Sdk().IsRewardedAdReady(GetAdUnitId());
}

bool AdsManager::IsInterstitialAdsAvailable() const {
  return engine::Application::Current().isEditor || Sdk().IsInterstitialReady(GetAdInterstitialUnitId());
}

void AdsManager::ShowBannerAd() {
  if (!IsInitBanner) return;
  UserInfo& user = Player::CurrentUser();
  // Either flag keeps the banner away. IsRemoveAds is read only here; the rewarded and
  // interstitial Show methods test IsSkipAds.
  if (user.IsSkipAds() || user.IsRemoveAds) return;
  Sdk().ShowBanner(GetAdBannerUnitId());
}

void AdsManager::HideBannerAd() { Sdk().HideBanner(GetAdBannerUnitId()); }

void AdsManager::ShowMediationDebugger() { Sdk().ShowMediationDebugger(); }

void AdsManager::SetUserId(const std::string& userId) {
  // An id given before OnSdkInitialized is dropped, not kept for later, so it takes effect only
  // when given after that event.
  if (IsInitialized) Sdk().SetUserId(userId);
}

// Read from GameConfig on each call, so loading, showing and the ready check all use the same
// unit.
const std::string& AdsManager::GetAdUnitId() const { return GameConfig::Instance()->AdRewardedUnitId(); }

const std::string& AdsManager::GetAdInterstitialUnitId() const {
  return GameConfig::Instance()->AdInterstitialUnitId();
}

const std::string& AdsManager::GetAdBannerUnitId() const { return GameConfig::Instance()->AdBannerUnitId(); }
