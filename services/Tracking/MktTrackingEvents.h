#pragma once
#include <string>

// The attribution events. Each record sends its event through MktTrackingManager when it is made, and keeps
// nothing.

// "af_ad_complete": player, type, network, location and revenue; the currency is not sent.
struct AppsFlyerAdsCompleteEvent {
  AppsFlyerAdsCompleteEvent(const std::string& userId, const std::string& adsType, const std::string& adsNetWork,
                            const std::string& adsLocation, const std::string& revenue, const std::string& currency);
};

// "af_ad_complete_{currentAds}_time": player and type.
struct AppsflyerAdsCompleteSpecial {
  AppsflyerAdsCompleteSpecial(int currentAds, const std::string& userId, const std::string& adsType);
};

// "af_banner_paid", with the values of "af_ad_complete".
struct AppsFlyerBannerPaidRevenueEvent {
  AppsFlyerBannerPaidRevenueEvent(const std::string& userId, const std::string& adsType, const std::string& adsNetWork,
                                  const std::string& adsLocation, const std::string& revenue,
                                  const std::string& currency);
};

// "af_first_open" without values.
struct AppsFlyerFirstOpenEvent {
  explicit AppsFlyerFirstOpenEvent(const std::string& userId);
};

// One ad revenue for the connector: network, the mediation's type, amount and currency, with the country, ad unit,
// player, ad type and placement.
struct AppsflyerLogAdsRevenue {
  AppsflyerLogAdsRevenue(const std::string& userId, const std::string& country, const std::string& adUnit,
                         const std::string& adsType, const std::string& adsNetWork, const std::string& adsLocation,
                         double revenue, const std::string& currency);
};
