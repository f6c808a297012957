/*
 * Simulates ad mediation: load and show requests are recorded at once, and their outcomes are
 * raised as events from a task posted to the main thread. Rewarded ads and interstitials share
 * Load, IsReady and Show, which reach the right fields and events through a Kind of member
 * pointers. A load fills the kind's single loaded-unit slot and a show empties it, so each show
 * needs a new load. Loads fail until the task posted by InitializeSdk has run.
 */
#include "sdk/ads/AdsSdk.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace sdk {
namespace {

// Reported for a load before initialization too, not only when fills are scripted off.
constexpr int kNoFill = 204;
constexpr int kDisplayFailed = -23;

}  // namespace

// The order must match Kind's members: the events share one type, so a swapped pair would still
// compile.
const SimAdsSdk::Kind SimAdsSdk::Rewarded{
    &SimAdsSdk::fills,           &SimAdsSdk::rewardedLoadRequests, &SimAdsSdk::loadedUnit,
    &SimAdsSdk::shownPlacements, AdsEvent::RewardedLoaded,         AdsEvent::RewardedLoadFailed,
    AdsEvent::RewardedDisplayed, AdsEvent::RewardedClicked,        AdsEvent::RewardedRevenuePaid,
    AdsEvent::RewardedHidden,    AdsEvent::RewardedDisplayFailed};
const SimAdsSdk::Kind SimAdsSdk::Interstitial{
    &SimAdsSdk::interstitialFills,      &SimAdsSdk::interstitialLoadRequests,
    &SimAdsSdk::loadedInterstitialUnit, &SimAdsSdk::shownInterstitialPlacements,
    AdsEvent::InterstitialLoaded,       AdsEvent::InterstitialLoadFailed,
    AdsEvent::InterstitialDisplayed,    AdsEvent::InterstitialClicked,
    AdsEvent::InterstitialRevenuePaid,  AdsEvent::InterstitialHidden,
    AdsEvent::InterstitialDisplayFailed};

// The SDK answers from its own threads; the game hears it on a coming frame.
void SimAdsSdk::Later(std::function<void(SimAdsSdk&)> fn) {
  // The weak pointer lets a pending task lapse with the SDK; the lock keeps the object alive while
  // fn runs, even if a callback replaces it.
  engine::Engine::Current().PostToMainThread([self = weak_from_this(), fn = std::move(fn)] {
    if (auto sdk = self.lock()) fn(*sdk);
  });
}

void SimAdsSdk::AddCallback(AdsEvent event, AdsCallback callback) {
  // Adding hidden, loaded, hidden leaves two entries here but two callbacks under hidden.
  if (std::find(callbackOrder.begin(), callbackOrder.end(), event) == callbackOrder.end())
    callbackOrder.push_back(event);
  callbacks[event].push_back(std::move(callback));
}

void SimAdsSdk::Raise(AdsEvent event, const AdEvent& data) {
  auto it = callbacks.find(event);
  if (it == callbacks.end()) return;
  // A callback may add callbacks; those hear the next event.
  std::vector<AdsCallback> listeners = it->second;
  // Calling an empty std::function would throw, so those are skipped.
  for (const AdsCallback& callback : listeners)
    if (callback) callback(data);
}

void SimAdsSdk::InitializeSdk() {
  Later([](SimAdsSdk& s) {
    // Set before the event so that listeners already find the SDK started.
    s.initialized = true;
    s.Raise(AdsEvent::SdkInitialized, {});
  });
}

void SimAdsSdk::Load(const std::string& adUnitId, const Kind& kind) {
  ++(this->*kind.loadRequests);
  Later([adUnitId, kind](SimAdsSdk& s) {
    // Checked when the task runs, so script changes made after the request still count. A failed
    // load leaves an earlier loaded unit in place.
    if (!s.initialized || !(s.*kind.fills)) {
      s.Raise(kind.loadFailed, {adUnitId, {}, kNoFill});
      return;
    }
    // One slot per kind: loading "b" after "a" makes "a" no longer ready. It is filled before the
    // event so a listener can show the ad at once.
    s.*kind.loadedUnit = adUnitId;
    s.Raise(kind.loaded, {adUnitId, {}, 0});
  });
}

bool SimAdsSdk::IsReady(const std::string& adUnitId, const Kind& kind) const {
  const std::string& loaded = this->*kind.loadedUnit;
  // Without the empty test, an empty unit id would match an empty slot.
  return initialized && !loaded.empty() && loaded == adUnitId;
}

void SimAdsSdk::Show(const std::string& adUnitId, const std::string& placement, const Kind& kind,
                     std::function<bool(SimAdsSdk&)> displays, std::function<void(SimAdsSdk&, const AdEvent&)> shown) {
  (this->*kind.shownPlacements).push_back(placement);
  AdEvent data{adUnitId, {adUnitId, NetworkName, placement, revenue}, 0};
  // Taken before the slot is cleared below, as the posted task would always find it empty. The ad
  // is spent even if it then fails to display.
  bool ready = IsReady(adUnitId, kind);
  (this->*kind.loadedUnit).clear();
  Later([data, ready, kind, displays, shown](SimAdsSdk& s) {
    if (!ready || !displays(s)) {
      AdEvent failed = data;
      failed.errorCode = kDisplayFailed;
      s.Raise(kind.displayFailed, failed);
      return;
    }
    s.Raise(kind.displayed, data);
    // Read when the task runs, unlike the revenue, which was fixed in data at the call.
    if (s.clicked) s.Raise(kind.clickedEvent, data);
    s.Raise(kind.revenuePaid, data);
    // Runs before hidden, so a listener closing the ad flow already knows whether the reward came.
    shown(s, data);
    s.Raise(kind.hidden, data);
  });
}

void SimAdsSdk::LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId, Rewarded); }

bool SimAdsSdk::IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(adUnitId, Rewarded); }

void SimAdsSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
  Show(
      adUnitId, placement, Rewarded, [](SimAdsSdk& s) { return s.rewardedEnd != RewardedEnd::DisplayFailed; },
      [](SimAdsSdk& s, const AdEvent& data) {
        // ClosedEarly still reports displayed, revenue and hidden, just without the reward.
        if (s.rewardedEnd == RewardedEnd::Rewarded) s.Raise(AdsEvent::RewardedReceivedReward, data);
      });
}

void SimAdsSdk::LoadInterstitial(const std::string& adUnitId) { Load(adUnitId, Interstitial); }

bool SimAdsSdk::IsInterstitialReady(const std::string& adUnitId) const { return IsReady(adUnitId, Interstitial); }

void SimAdsSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
  Show(
      adUnitId, placement, Interstitial,
      [](SimAdsSdk& s) { return s.interstitialEnd != InterstitialEnd::DisplayFailed; },
      [](SimAdsSdk&, const AdEvent&) {});
}

void SimAdsSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  // One banner is remembered; a second call replaces the first.
  bannerUnit = adUnitId;
  bannerPosition = position;
}

void SimAdsSdk::SetBannerExtraParameter(const std::string&, const std::string& key, const std::string& value) {
  // Parameters are kept by key alone, whatever the unit, and a repeated key overwrites its value.
  bannerExtraParameters[key] = value;
}

void SimAdsSdk::SetBannerBackgroundColor(const std::string&, engine::Color color) { bannerBackground = color; }

void SimAdsSdk::PayBannerRevenue(const std::string& placement) {
  // Built now, so a unit or revenue changed before the task runs does not alter this payment.
  AdEvent data{bannerUnit, {bannerUnit, NetworkName, placement, revenue}, 0};
  Later([data](SimAdsSdk& s) { s.Raise(AdsEvent::BannerRevenuePaid, data); });
}

}  // namespace sdk
