#pragma once
#include <optional>
#include <string>

#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "sdk/attribution/AttributionSdk.h"

// The game's gateway to the marketing attribution SDK: its start, the events about ads and every ad revenue for
// the connector. Event values are texts, sent in the order given. An event the SDK fails to send is logged and goes
// no further, so no caller (the ads reward path among them) is cut short by it; the ads gateway guards its own
// connector calls.
class MktTrackingManager : public PersistentMonoSingleton<MktTrackingManager> {
 public:
  // The milestones of rewarded ads watched to the end that get an event of their own.
  static constexpr int SpecialAdCounts[] = {3, 5, 10, 20, 30, 40, 50};
  static constexpr const char* MediationNetwork = "sim_mediation";

  // Starts the SDK (debug off, device id collection on) with the ids of GameConfig, then its ad-revenue connector.
  void Init();
  // Writes the installation's attribution id as the analytics user property "appsflyer_id" once the SDK started.
  void SetPropertyFirebase();
  bool IsStarted() const { return _started; }

  // "af_ad_complete": player, type, network, location and revenue; the currency is not sent.
  void TrackAdsComplete(const std::string& userId, const std::string& adsType, const std::string& adsNetWork,
                        const std::string& adsLocation, const std::string& revenue, const std::string& currency);
  // "af_ad_complete_{n}_time" at the milestones only.
  void TrackAdsCompleteSpecialTime(int currentAds, const std::string& userId, const std::string& adsType);
  // "af_banner_paid", with the values of "af_ad_complete".
  void TrackBannerRevenuePaid(const std::string& userId, const std::string& adsType, const std::string& adsNetWork,
                              const std::string& adsLocation, const std::string& revenue, const std::string& currency);
  void TrackLogAdsRevenueToConnectorComplete(const std::string& userId, const std::string& country,
                                             const std::string& adsUnit, const std::string& adsType,
                                             const std::string& adsNetWork, const std::string& adsLocation,
                                             double revenue, const std::string& currency);
  // "af_first_open" without values.
  void TrackFirstOpen(const std::string& userId);
  // A custom event; no values sends an empty map.
  void TrackEvent(const std::string& eventName, const std::optional<sdk::AttributionValues>& eventValues);
  void SendEvent(const std::string& eventName, const sdk::AttributionValues& eventValue);

  // The SDK's conversion and deep-link answers, written to its own log. Nothing registers them with the SDK.
  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  bool _started = false;
};
