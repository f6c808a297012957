/*
 * Calls the tracking manager directly, without playing an ad, and compares the names, values and
 * revenue fields that reach the simulated attribution SDK. Each call's arguments are chosen by the
 * test, so a wrong mapping shows up as a value in the wrong place. The SDK records events,
 * revenues and log lines in separate lists, and the tests read those lists straight after the
 * calls without stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ServicesFixture.h"
#include "services/Tracking/MktTrackingManager.h"

namespace {

// Adds only shortcuts to the services fixture; no test here calls Init itself.
class AttributionTest : public ServicesTest {
 protected:
  MktTrackingManager& Tracking() { return *MktTrackingManager::Instance(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : attribution->events) names.push_back(e.name);
    return names;
  }
};

TEST_F(AttributionTest, OnlyTheMilestonesOfWatchedAdsSendTheirEvent) {
  // The counts between and beyond the milestones show that the match is exact and not a threshold:
  // 4 follows 3, and 11 follows 10, without sending anything. Of the eleven counts, 1, 4, 11 and
  // 60 are silent, which leaves seven events.
  for (int count : {1, 3, 4, 5, 10, 11, 20, 30, 40, 50, 60})
    Tracking().TrackAdsCompleteSpecialTime(count, "p", "reward_ads");
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"af_ad_complete_3_time", "af_ad_complete_5_time", "af_ad_complete_10_time",
                                      "af_ad_complete_20_time", "af_ad_complete_30_time", "af_ad_complete_40_time",
                                      "af_ad_complete_50_time"}));
  // Index 2 is the event for the tenth ad. A milestone carries no network, placement or revenue.
  EXPECT_EQ(attribution->events[2].values, (sdk::AttributionValues{{"player_id", "p"}, {"ads_type", "reward_ads"}}));
}

TEST_F(AttributionTest, CustomAndFirstOpenEventsCarryOnlyTheirValues) {
  // An absent set of values still sends the event, with an empty set, as the check on event 0
  // shows.
  Tracking().TrackEvent("tutorial_done", std::nullopt);
  Tracking().TrackEvent("custom", sdk::AttributionValues{{"b", "2"}, {"a", "1"}});
  Tracking().TrackFirstOpen("player-1");
  Tracking().TrackBannerRevenuePaid("p", "banner_ads", "net", "home", "0.5", "USD");
  ASSERT_EQ(Names(), (std::vector<std::string>{"tutorial_done", "custom", "af_first_open", "af_banner_paid"}));
  EXPECT_TRUE(attribution->events[0].values.empty());
  EXPECT_EQ(attribution->events[1].values, (sdk::AttributionValues{{"b", "2"}, {"a", "1"}}));
  // The player id handed to TrackFirstOpen does not appear among the event's values.
  EXPECT_TRUE(attribution->events[2].values.empty());
  // The currency is an argument of the call but is not sent with the event; only these five values
  // are.
  EXPECT_EQ(attribution->events[3].values, (sdk::AttributionValues{{"player_id", "p"},
                                                                   {"ads_type", "banner_ads"},
                                                                   {"ads_network", "net"},
                                                                   {"ad_location", "home"},
                                                                   {"revenue", "0.5"}}));
}

TEST_F(AttributionTest, AnAdEventCarriesFiveValuesAndTheConnectorItsFields) {
  // The revenue is passed as text and arrives unchanged, unlike the connector call below, which
  // takes a number.
  Tracking().TrackAdsComplete("p", "reward_ads", "net", "battle_play", "0.25", "USD");
  ASSERT_EQ(Names(), std::vector<std::string>{"af_ad_complete"});
  EXPECT_EQ(attribution->events[0].values, (sdk::AttributionValues{{"player_id", "p"},
                                                                   {"ads_type", "reward_ads"},
                                                                   {"ads_network", "net"},
                                                                   {"ad_location", "battle_play"},
                                                                   {"revenue", "0.25"}}));
  // Here the currency does travel on, in a field of its own beside the network and the amount,
  // while the player, country, ad unit, type and placement go into the additional parameters.
  Tracking().TrackLogAdsRevenueToConnectorComplete("p", "VN", "unit-1", "Interstitial", "net", "end_battle", 0.125,
                                                   "USD");
  ASSERT_EQ(attribution->revenues.size(), 1u);
  const sdk::AdRevenue& revenue = attribution->revenues[0];
  EXPECT_EQ(revenue.networkName, "net");
  EXPECT_EQ(revenue.mediationNetwork, MktTrackingManager::MediationNetwork);
  // 0.125 is exact in binary, so plain equality is enough.
  EXPECT_EQ(revenue.revenue, 0.125);
  EXPECT_EQ(revenue.currency, "USD");
  EXPECT_EQ(revenue.additionalParameters, (sdk::AttributionValues{{"country", "VN"},
                                                                  {"ad_unit", "unit-1"},
                                                                  {"player_id", "p"},
                                                                  {"ad_type", "Interstitial"},
                                                                  {"placement", "end_battle"}}));
}

TEST_F(AttributionTest, ConversionAnswersGoToTheSdksOwnLog) {
  // The four callbacks are called by hand in place of the SDK. Each passes its text on unparsed,
  // under a log name that tells success from failure, and the comparison below also fixes their
  // order.
  Tracking().onConversionDataSuccess("{\"af_status\":\"Organic\"}");
  Tracking().onConversionDataFail("timeout");
  Tracking().onAppOpenAttribution("link");
  Tracking().onAppOpenAttributionFailure("none");
  EXPECT_EQ(attribution->logs, (std::vector<std::pair<std::string, std::string>>{
                                   {"didReceiveConversionData", "{\"af_status\":\"Organic\"}"},
                                   {"didReceiveConversionDataWithError", "timeout"},
                                   {"onAppOpenAttribution", "link"},
                                   {"onAppOpenAttributionFailure", "none"}}));
}

}  // namespace
