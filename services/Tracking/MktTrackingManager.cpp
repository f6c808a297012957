/*
 * Passes the game's marketing events on to the attribution SDK, which is looked up again for each
 * call and not stored. Init configures the SDK, starts it and then sets the flag that
 * SetPropertyFirebase tests; the event methods do not look at that flag. The ad and first-open
 * methods hand their arguments to the event helpers, while custom events go through SendEvent,
 * where a standard exception ends as a logged warning. The conversion and deep-link callbacks only
 * write to the SDK's log.
 */
#include "services/Tracking/MktTrackingManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Debug.h"
#include "sdk/Sdk.h"
#include "services/Config/GameConfig.h"
#include "services/Tracking/FirebaseManager.h"
#include "services/Tracking/MktTrackingEvents.h"

namespace {
sdk::IAttributionSdk& Sdk() { return sdk::Sdk::Current().Get<sdk::IAttributionSdk>(); }
}  // namespace

void MktTrackingManager::Init() {
  auto& sdk = Sdk();
  // Both settings are made before InitSdk and StartSdk, so they already hold when the SDK starts.
  sdk.SetIsDebug(false);
  sdk.SetCollectDeviceId(true);
  GameConfig* config = GameConfig::Instance();
  sdk.InitSdk(config->AttributionDevKey(), config->AppleAppId());
  sdk.StartSdk();
  // Set only after StartSdk has returned: if a line above throws, SetPropertyFirebase keeps doing
  // nothing. A throw from the connector below leaves the flag true.
  _started = true;
  sdk.StartAdRevenueConnector();
}

void MktTrackingManager::SetPropertyFirebase() {
  // A call that comes too early is dropped, not remembered, so the caller has to call again after
  // Init.
  if (!_started) return;
  // The guard covers both reading the id and writing the property, so a standard exception from
  // either side is swallowed.
  try {
    FirebaseManager::Instance()->SetUserProperty(FirebaseUserProperty::APPSFLYER_ID, Sdk().GetAttributionId());
  } catch (const std::exception&) {
    // The id is a nice-to-have on the analytics side; an SDK that cannot give it changes nothing.
  }
}

void MktTrackingManager::TrackAdsComplete(const std::string& userId, const std::string& adsType,
                                          const std::string& adsNetWork, const std::string& adsLocation,
                                          const std::string& revenue, const std::string& currency) {
  AppsFlyerAdsCompleteEvent(userId, adsType, adsNetWork, adsLocation, revenue, currency);
}

void MktTrackingManager::TrackAdsCompleteSpecialTime(int currentAds, const std::string& userId,
                                                     const std::string& adsType) {
  // Only an exact match passes: a count of 5 sends its event, while 4, 6 or 60 return here without
  // one.
  if (std::find(std::begin(SpecialAdCounts), std::end(SpecialAdCounts), currentAds) == std::end(SpecialAdCounts))
    return;
  AppsflyerAdsCompleteSpecial(currentAds, userId, adsType);
}

void MktTrackingManager::TrackBannerRevenuePaid(const std::string& userId, const std::string& adsType,
                                                const std::string& adsNetWork, const std::string& adsLocation,
                                                const std::string& revenue, const std::string& currency) {
  AppsFlyerBannerPaidRevenueEvent(userId, adsType, adsNetWork, adsLocation, revenue, currency);
}

// Revenue is a number here, where the two ad events above take it as text.
void MktTrackingManager::TrackLogAdsRevenueToConnectorComplete(const std::string& userId, const std::string& country,
                                                               const std::string& adsUnit, const std::string& adsType,
                                                               const std::string& adsNetWork,
                                                               const std::string& adsLocation, double revenue,
                                                               const std::string& currency) {
  AppsflyerLogAdsRevenue(userId, country, adsUnit, adsType, adsNetWork, adsLocation, revenue, currency);
}

void MktTrackingManager::TrackFirstOpen(const std::string& userId) { AppsFlyerFirstOpenEvent{userId}; }

void MktTrackingManager::TrackEvent(const std::string& eventName,
                                    const std::optional<sdk::AttributionValues>& eventValues) {
  // A missing map is turned into an empty one here, so SendEvent needs no case for it.
  SendEvent(eventName, eventValues.value_or(sdk::AttributionValues{}));
}

// The SDK lookup sits inside the try as well, so a failed lookup is logged like a failed send. The
// event is then lost, as nothing queues or repeats it.
void MktTrackingManager::SendEvent(const std::string& eventName, const sdk::AttributionValues& eventValue) {
  try {
    Sdk().SendEvent(eventName, eventValue);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning("[ATTRIBUTION] " + eventName + " not sent: " + e.what());
  }
}

// The text is logged as received, without parsing, and no state of this class changes. The three
// callbacks below do the same under their own labels.
void MktTrackingManager::onConversionDataSuccess(const std::string& conversionData) {
  Sdk().Log("didReceiveConversionData", conversionData);
}

void MktTrackingManager::onConversionDataFail(const std::string& error) {
  Sdk().Log("didReceiveConversionDataWithError", error);
}

void MktTrackingManager::onAppOpenAttribution(const std::string& attributionData) {
  Sdk().Log("onAppOpenAttribution", attributionData);
}

void MktTrackingManager::onAppOpenAttributionFailure(const std::string& error) {
  Sdk().Log("onAppOpenAttributionFailure", error);
}
