/*
 * Decides from a remote policy and the player's own counters whether an interstitial may be shown.
 * Both battle-count checks first call Cache, which fills the policy at the first chance, while
 * IsEnable looks only at what is already cached. Without an enabled policy the two differ:
 * IsCanShow refuses, and IsEnoughBattleCount falls back to a built-in threshold.
 */
#include "services/Tracking/RemoteConfigInterstitialUtils.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Json/JsonService.h"
#include "engine/core/Debug.h"
#include "services/Tracking/FirebaseManager.h"
#include "services/Tracking/FirebaseRemoteConfigKey.h"

namespace {

// An unreadable value is no policy, as an empty one is.
std::optional<InterstitialConfig> Read(const std::string& text) {
  try {
    Json json = engine::json::Parse(text);
    if (!json.is_object()) return std::nullopt;
    return JsonService::Instance().DeserializeJson<InterstitialConfig>(json);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void RemoteConfigInterstitialUtils::Cache() {
  FirebaseManager* firebase = FirebaseManager::Instance();
  // Before a successful fetch this returns without a trace, so each later check tries again.
  if (config || !firebase->GetConfigSuccess()) return;
  std::string text = firebase->GetValueAsString(FirebaseRemoteConfigKey::CONFIG_INTERSTITIAL);
  // An empty or unreadable text leaves config unset, so the next call reads and logs once more.
  if (!text.empty()) config = Read(text);
  engine::Debug::Log("Remote Config Interstitial :" +
                     (config ? JsonService::Instance().Serialize(*config) : std::string("null")));
}

bool RemoteConfigInterstitialUtils::IsCanShow() {
  Cache();
  const UserInfo& user = Player::CurrentUser();
  // The presence of a policy is tested first because the lines below dereference it.
  if (!config || !config->enable || user.IsRemoveAds) return false;
  // With afterBattle at 5, the fifth battle still refuses and the sixth passes.
  if (config->afterBattle >= user.BattleCount) return false;
  // The interval must be exceeded: with deltaTime at 60, exactly 60 seconds is still too soon.
  return (TimeManager::Now() - user.LastInterstitial).TotalSeconds() > static_cast<double>(config->deltaTime);
}

bool RemoteConfigInterstitialUtils::IsEnoughBattleCount() {
  Cache();
  int battles = Player::CurrentUser().BattleCount;
  // A disabled policy counts as none here: 10 battles give false, 11 give true.
  if (!IsEnable()) return battles > DefaultBattleCount;
  return battles > config->afterBattle;
}

bool RemoteConfigInterstitialUtils::IsEnable() const { return config && config->enable; }
