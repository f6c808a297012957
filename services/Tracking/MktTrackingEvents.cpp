/*
 * Sends attribution events from constructors, so making a record is the send and the object can be
 * dropped at once. Four of the records go through MktTrackingManager::SendEvent with a name and
 * text values, while AppsflyerLogAdsRevenue calls the attribution connector directly.
 */
#include "services/Tracking/MktTrackingEvents.h"

#include "sdk/Sdk.h"
#include "services/Tracking/MktTrackingManager.h"

namespace {

// Keeps the completed-ad and banner events on the same five keys. The revenue is already text here
// and is passed on as the caller formatted it.
sdk::AttributionValues AdsValues(const std::string& userId, const std::string& adsType, const std::string& adsNetWork,
                                 const std::string& adsLocation, const std::string& revenue) {
  return {{"player_id", userId},
          {"ads_type", adsType},
          {"ads_network", adsNetWork},
          {"ad_location", adsLocation},
          {"revenue", revenue}};
}

// Dereferences the singleton without a check, so the manager must exist before a record is made.
MktTrackingManager& Tracking() { return *MktTrackingManager::Instance(); }

}  // namespace

AppsFlyerAdsCompleteEvent::AppsFlyerAdsCompleteEvent(const std::string& userId, const std::string& adsType,
                                                     const std::string& adsNetWork, const std::string& adsLocation,
                                                     const std::string& revenue, const std::string& /*currency*/) {
  Tracking().SendEvent("af_ad_complete", AdsValues(userId, adsType, adsNetWork, adsLocation, revenue));
}

AppsflyerAdsCompleteSpecial::AppsflyerAdsCompleteSpecial(int currentAds, const std::string& userId,
                                                         const std::string& adsType) {
  // The count becomes part of the name: 5 gives "af_ad_complete_5_time".
  Tracking().SendEvent("af_ad_complete_" + std::to_string(currentAds) + "_time",
                       {{"player_id", userId}, {"ads_type", adsType}});
}

AppsFlyerBannerPaidRevenueEvent::AppsFlyerBannerPaidRevenueEvent(const std::string& userId, const std::string& adsType,
                                                                 const std::string& adsNetWork,
                                                                 const std::string& adsLocation,
                                                                 const std::string& revenue,
                                                                 const std::string& /*currency*/) {
  Tracking().SendEvent("af_banner_paid", AdsValues(userId, adsType, adsNetWork, adsLocation, revenue));
}

AppsFlyerFirstOpenEvent::AppsFlyerFirstOpenEvent(const std::string& /*userId*/) {
  // The player id is accepted but not sent; the event carries no values.
  Tracking().SendEvent("af_first_open", {});
}

AppsflyerLogAdsRevenue::AppsflyerLogAdsRevenue(const std::string& userId, const std::string& country,
                                               const std::string& adUnit, const std::string& adsType,
                                               const std::string& adsNetWork, const std::string& adsLocation,
                                               double revenue, const std::string& currency) {
  // Unlike the other records, this one passes the revenue as a number together with its currency.
  // Its extra values use "ad_type" and "placement" where AdsValues uses "ads_type" and
  // "ad_location", so the two sets of keys are not interchangeable.
  sdk::Sdk::Current().Get<sdk::IAttributionSdk>().LogAdRevenue({adsNetWork,
                                                                MktTrackingManager::MediationNetwork,
                                                                revenue,
                                                                currency,
                                                                {{"country", country},
                                                                 {"ad_unit", adUnit},
                                                                 {"player_id", userId},
                                                                 {"ad_type", adsType},
                                                                 {"placement", adsLocation}}});
}
