/*
 * Holds the names under which remote settings are looked up, and the local values that stand in
 * for them until fetched ones are activated. The key texts must match those of the remote
 * configuration exactly.
 */
#pragma once
#include <string>

#include "engine/core/OrderedMap.h"

// Keys of the remote configuration.
struct FirebaseRemoteConfigKey {
  static constexpr const char* KEY_LOWEST_VERSION = "game_lowest_version";
  static constexpr const char* KEY_NEWEST_VERSION = "game_newest_version";
  static constexpr const char* GIFT_CODE_ENABLED = "gift_code_enabled";
  static constexpr const char* FAKE_RATE_ENABLED = "fake_rate_enabled";
  static constexpr const char* SHOW_ALL_IAP_LOWEST_VERSION = "show_all_iap_lowest_version";
  static constexpr const char* BATTLE_PASS_CONFIG = "battle_pass";
  static constexpr const char* PVP_SEASON_CONFIG = "pvp_season";
  // The constant and its key text differ in wording; the lookup goes by the text.
  static constexpr const char* VERSION_ALWAY_SHOP_SHOP = "version_show_shop";
  static constexpr const char* CONFIG_INTERSTITIAL = "interstitial";
  static constexpr const char* GROW_PACK_CONFIG = "grow_pack";  // no default

  // No version is below 0.0.0, so a minimum left at this default holds back no installation.
  static constexpr const char* VALUE_DEFAULT_VERSION = "0.0.0";

  // The local defaults, in registration order; booleans as "true" and "false".
  static engine::OrderedMap<std::string, std::string> GetDefault() {
    // Built anew on each call, so a caller may change its copy freely.
    return {
        {KEY_LOWEST_VERSION, VALUE_DEFAULT_VERSION},
        {KEY_NEWEST_VERSION, VALUE_DEFAULT_VERSION},
        {GIFT_CODE_ENABLED, "true"},
        {FAKE_RATE_ENABLED, "false"},
        {SHOW_ALL_IAP_LOWEST_VERSION, VALUE_DEFAULT_VERSION},
        {BATTLE_PASS_CONFIG, ""},
        {PVP_SEASON_CONFIG, ""},
        {VERSION_ALWAY_SHOP_SHOP, "0.0.1"},
        {CONFIG_INTERSTITIAL, ""},
    };
  }
};
