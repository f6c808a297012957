#include "services/Tracking/MktTrackingManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Debug.h"
#include "sdk/Sdk.h"
#include "services/Config/GameConfig.h"
#include "services/Tracking/FirebaseManager.h"

namespace {
sdk::IAttributionSdk& Sdk() { return sdk::Sdk::Current().Get<sdk::IAttributionSdk>(); }
}  // namespace

void MktTrackingManager::Init() {
  auto& sdk = Sdk();
  sdk.SetIsDebug(false);
  sdk.SetCollectDeviceId(true);
  GameConfig* config = GameConfig::Instance();
  sdk.InitSdk(config->AttributionDevKey(), config->AppleAppId());
  sdk.StartSdk();
  _started = true;
  sdk.StartAdRevenueConnector();
}

void MktTrackingManager::SetPropertyFirebase() {
  if (!_started) return;
  try {
    FirebaseManager::Instance()->SetUserProperty(FirebaseUserProperty::APPSFLYER_ID, Sdk().GetAttributionId());
  } catch (const std::exception&) {
    // The id is a nice-to-have on the analytics side; an SDK that cannot give it changes nothing.
  }
}

void MktTrackingManager::SendAdsEvent(const std::string& eventName, const std::string& userId,
                                      const std::string& adsType, const std::string& adsNetWork,
                                      const std::string& adsLocation, const std::string& revenue) {
  SendEvent(eventName, {{"player_id", userId},
                        {"ads_type", adsType},
                        {"ads_network", adsNetWork},
                        {"ad_location", adsLocation},
                        {"revenue", revenue}});
}

void MktTrackingManager::TrackAdsComplete(const std::string& userId, const std::string& adsType,
                                          const std::string& adsNetWork, const std::string& adsLocation,
                                          const std::string& revenue, const std::string& /*currency*/) {
  SendAdsEvent("af_ad_complete", userId, adsType, adsNetWork, adsLocation, revenue);
}

void MktTrackingManager::TrackAdsCompleteSpecialTime(int currentAds, const std::string& userId,
                                                     const std::string& adsType) {
  if (std::find(std::begin(SpecialAdCounts), std::end(SpecialAdCounts), currentAds) == std::end(SpecialAdCounts))
    return;
  SendEvent("af_ad_complete_" + std::to_string(currentAds) + "_time", {{"player_id", userId}, {"ads_type", adsType}});
}

void MktTrackingManager::TrackBannerRevenuePaid(const std::string& userId, const std::string& adsType,
                                                const std::string& adsNetWork, const std::string& adsLocation,
                                                const std::string& revenue, const std::string& /*currency*/) {
  SendAdsEvent("af_banner_paid", userId, adsType, adsNetWork, adsLocation, revenue);
}

void MktTrackingManager::TrackLogAdsRevenueToConnectorComplete(const std::string& userId, const std::string& country,
                                                               const std::string& adsUnit, const std::string& adsType,
                                                               const std::string& adsNetWork,
                                                               const std::string& adsLocation, double revenue,
                                                               const std::string& currency) {
  Sdk().LogAdRevenue({adsNetWork,
                      MediationNetwork,
                      revenue,
                      currency,
                      {{"country", country},
                       {"ad_unit", adsUnit},
                       {"player_id", userId},
                       {"ad_type", adsType},
                       {"placement", adsLocation}}});
}

void MktTrackingManager::TrackFirstOpen(const std::string& /*userId*/) {
  try {
    SendEvent("af_first_open", {});
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
}

void MktTrackingManager::TrackEvent(const std::string& eventName,
                                    const std::optional<sdk::AttributionValues>& eventValues) {
  SendEvent(eventName, eventValues.value_or(sdk::AttributionValues{}));
}

void MktTrackingManager::SendEvent(const std::string& eventName, const sdk::AttributionValues& eventValue) {
  Sdk().SendEvent(eventName, eventValue);
}
