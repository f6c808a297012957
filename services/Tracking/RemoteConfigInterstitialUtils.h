#pragma once
#include <optional>

#include "core/Utilities/Singleton/Singleton.h"
#include "services/Tracking/InterstitialConfig.h"

// The interstitial gate over the remote policy. The policy is read once per run, after a successful fetch, and
// then kept: a change on the server counts from the next run.
class RemoteConfigInterstitialUtils {
 public:
  static constexpr int DefaultBattleCount = 10;

  static RemoteConfigInterstitialUtils& Instance() { return Singleton::Of<RemoteConfigInterstitialUtils>(); }

  // Reads the policy when none is cached and a fetch has succeeded; an empty or unreadable value leaves it absent.
  void Cache();
  // An enabled policy, no remove-ads, more battles than it asks, and more than its interval since the last
  // interstitial or rewarded ad revenue.
  bool IsCanShow();
  // More battles than the policy asks (more than 10 without an enabled policy): the battle start then needs a
  // connection.
  bool IsEnoughBattleCount();
  // The cached policy is enabled; reads nothing.
  bool IsEnable() const;

 private:
  std::optional<InterstitialConfig> config;
};
