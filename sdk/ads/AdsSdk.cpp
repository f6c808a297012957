#include "sdk/ads/AdsSdk.h"

#include "engine/core/Engine.h"

namespace sdk {
namespace {

template <class Fn, class... Args>
void Call(const Fn& fn, const Args&... args) {
  if (fn) fn(args...);
}

}  // namespace

// The SDK answers from its own threads; the game hears it on a coming frame.
void SimAdsSdk::Later(std::function<void(SimAdsSdk&)> fn) {
  engine::Engine::Current().PostToMainThread([self = weak_from_this(), fn = std::move(fn)] {
    if (auto sdk = self.lock()) fn(*sdk);
  });
}

void SimAdsSdk::InitializeSdk() {
  Later([](SimAdsSdk& s) {
    s.initialized = true;
    Call(s.callbacks.OnSdkInitialized);
  });
}

void SimAdsSdk::LoadRewardedAd(const std::string& adUnitId) {
  Later([adUnitId](SimAdsSdk& s) {
    if (!s.initialized || !s.fills) {
      Call(s.callbacks.OnRewardedAdLoadFailed, adUnitId, 204);  // no fill
      return;
    }
    s.loadedUnit = adUnitId;
    Call(s.callbacks.OnRewardedAdLoaded, adUnitId);
  });
}

bool SimAdsSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  return initialized && !loadedUnit.empty() && loadedUnit == adUnitId;
}

void SimAdsSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
  shownPlacements.push_back(placement);
  AdInfo info{adUnitId, "SimNetwork", placement, revenue};
  bool ready = IsRewardedAdReady(adUnitId);
  loadedUnit.clear();
  Later([adUnitId, info, ready](SimAdsSdk& s) {
    if (!ready || s.rewardedEnd == RewardedEnd::DisplayFailed) {
      Call(s.callbacks.OnRewardedAdDisplayFailed, adUnitId, info);
      return;
    }
    Call(s.callbacks.OnRewardedAdDisplayed, adUnitId, info);
    if (s.rewardedEnd == RewardedEnd::Rewarded) Call(s.callbacks.OnRewardedAdReceivedReward, adUnitId, info);
    Call(s.callbacks.OnRewardedAdHidden, adUnitId, info);
  });
}

}  // namespace sdk
