/*
 * Plays ads, store start-up and attribution start-up against simulated SDKs and checks what those
 * SDKs were asked to do and what the user data holds afterwards. An ad test starts with both ads
 * loaded and the banner created, scripts how the next ad ends or whether later loads fill, shows
 * an ad, and steps frames until the SDK's answers have reached the callbacks. The back-off and
 * tracking fixtures extend that same start. Scripting has to come before the frame that delivers
 * the answer, and a further show needs enough frames for the next ad to load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Data/RecordHooks.h"
#include "core/Time/TimeManager.h"
#include "core/UI/Toast/Toast.h"
#include "rules/GameData/ShopConfig.h"
#include "services/InAppPurchase/IAPManager.h"
#include "services/Login/LoginService.h"
#include "services/Mediation/AdsManager.h"
#include "services/OnlineServicesFacade.h"
#include "services/ServicesFixture.h"
#include "services/Tracking/FirebaseManager.h"
#include "services/Tracking/MktTrackingManager.h"

namespace {
using sdk::SimAdsSdk;

// GoogleTest builds a new fixture object for each test, so both counters start at zero and the
// mediation start-up below runs again before every test body.
class AdsManagerTest : public ServicesTest {
 protected:
  AdsManagerTest() {
    auto init = Ads().InitializeMediationAsync();
    // Initialization finishes on the next engine step, not inside the call. EXPECT is used because
    // the ASSERT macros return from the function and do not compile in a constructor.
    EXPECT_FALSE(init.IsCompleted());
    engine.Step();
    EXPECT_TRUE(init.IsCompleted());
    engine.StepFrames(3);  // the SDK reports its start, then the first ad loads
  }
  AdsManager& Ads() { return *AdsManager::Instance(); }
  void Show(const std::string& placement) {
    // The result normally arrives some frames later, so the lambdas write to the fixture's
    // counters and not to locals of this function.
    Ads().ShowRewardAds(
        placement, [this] { ++successes; }, [this] { ++failures; });
  }
  int successes = 0;
  int failures = 0;
};

TEST_F(AdsManagerTest, StartUpSetsConsentKeyAndCallbacksThenLoadsBothAdsAndCreatesTheBanner) {
  EXPECT_TRUE(ads->hasUserConsent);
  EXPECT_FALSE(ads->doNotSell);
  EXPECT_EQ(ads->sdkKey, "sim-ads-sdk-key");
  EXPECT_FALSE(ads->verboseLogging);
  EXPECT_FALSE(ads->creativeDebugger);
  EXPECT_TRUE(Ads().IsInitialized);
  EXPECT_TRUE(Ads().IsInitBanner);
  EXPECT_TRUE(Ads().IsRewardAdsAvailable());
  EXPECT_TRUE(Ads().IsInterstitialAdsAvailable());
  using E = sdk::AdsEvent;
  // The vectors compare element by element, so the order of registration matters as well as the
  // set: the start event first, then the rewarded, interstitial and banner events. Adding,
  // dropping or moving one callback fails here.
  EXPECT_EQ(ads->callbackOrder, (std::vector<E>{E::SdkInitialized,         E::RewardedLoaded,
                                                E::RewardedLoadFailed,     E::RewardedDisplayed,
                                                E::RewardedClicked,        E::RewardedRevenuePaid,
                                                E::RewardedHidden,         E::RewardedDisplayFailed,
                                                E::RewardedReceivedReward, E::InterstitialLoaded,
                                                E::InterstitialLoadFailed, E::InterstitialDisplayed,
                                                E::InterstitialClicked,    E::InterstitialRevenuePaid,
                                                E::InterstitialHidden,     E::InterstitialDisplayFailed,
                                                E::BannerLoaded,           E::BannerLoadFailed,
                                                E::BannerClicked,          E::BannerRevenuePaid,
                                                E::BannerExpanded,         E::BannerCollapsed}));
  EXPECT_EQ(ads->bannerUnit, Ads().GetAdBannerUnitId());
  EXPECT_EQ(ads->bannerPosition, sdk::BannerPosition::BottomCenter);
  EXPECT_EQ(ads->bannerExtraParameters, (std::map<std::string, std::string>{{"adaptive_banner", "false"}}));
  EXPECT_EQ(ads->bannerBackground, engine::Color(0, 0, 0, 1));
}

TEST_F(AdsManagerTest, ARewardedAdCallsSuccessOnceAndCountsIt) {
  Show("skill_premium");
  // The banner is hidden and the placement passed on inside the show call, before a frame has run;
  // the reward comes only with the steps below.
  EXPECT_EQ(ads->bannerHides, 1);
  EXPECT_EQ(ads->shownPlacements, std::vector<std::string>{"skill_premium"});
  EXPECT_EQ(successes, 0);
  engine.StepFrames(2);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(User().Tracking.IAACount, 1);
  // The callback is dropped once it has been paid, so a repeated reward event would find no caller
  // to pay again.
  EXPECT_FALSE(Ads().OnViewAdsSuccess);
  engine.StepFrames(2);
  EXPECT_TRUE(Ads().IsRewardAdsAvailable());  // the next ad loaded after this one closed
}

TEST_F(AdsManagerTest, AnAdClosedEarlyCallsNothingAndAFailedOneCallsFailure) {
  ads->rewardedEnd = SimAdsSdk::RewardedEnd::ClosedEarly;
  Show("battle_play");
  engine.StepFrames(3);
  // Neither counter can go below zero, so a sum of zero proves that both callbacks stayed silent.
  EXPECT_EQ(successes + failures, 0);
  ads->rewardedEnd = SimAdsSdk::RewardedEnd::DisplayFailed;
  // This show needs a ready ad. The three frames above also let the ad after the early close load;
  // without it the call would end in the toast and no failure would be counted.
  Show("resource_pack");
  engine.StepFrames(3);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(User().Tracking.IAACount, 0);
}

TEST_F(AdsManagerTest, NoReadyAdShowsTheToastAndCallsNothing) {
  // This affects only later loads. The ad loaded by the fixture is still ready, so the first show
  // plays it and the reload after it comes back empty.
  ads->fills = false;
  Show("battle_play");  // uses up the loaded ad
  engine.StepFrames(3);
  // The first show earned its reward, which must not count towards the sum checked after the
  // second one.
  successes = 0;
  Show("battle_play");
  // Still one placement: the second call stopped before it reached the SDK.
  EXPECT_EQ(ads->shownPlacements.size(), 1u);
  engine.StepFrames(3);
  EXPECT_EQ(successes + failures, 0);
  bool toasted = false;
  // One matching toast is enough, and a toast without a text widget is passed over instead of
  // being dereferenced.
  for (auto* toast : engine.scene().FindObjectsOfType<Toast>(true))
    toasted = toasted || (toast->_displayText && toast->_displayText->text == "ads_fail");
  EXPECT_TRUE(toasted);
}

TEST_F(AdsManagerTest, SkipAdsTimeSucceedsAtOnceWithoutAnAd) {
  User().TimeExpireSkipAds = TimeManager::Now().AddDays(1);
  Show("double_coin_popup");
  // No frame has been stepped yet, so the success came from within the call. The counter of
  // watched ads stays at 0 because no ad was played.
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(ads->shownPlacements.empty());
  EXPECT_EQ(ads->bannerHides, 0);
  EXPECT_EQ(User().Tracking.IAACount, 0);
}

// Each kind of ad backs off on its own counter: 2, 4, ... 64 s of real time, then 64 s for every further failure;
// one good load brings the next wait back to 2 s.
struct BackOffCase {
  const char* kind;
  // Pointers to members let a single test body drive either kind of ad: this one selects the
  // switch that makes loads succeed or fail, the next one the counter of load requests.
  bool SimAdsSdk::*fills;
  int SimAdsSdk::*loads;
  // A plain function pointer suffices because the lambdas given below capture nothing.
  void (*show)(AdsManager&);
};

class AdsBackOffTest : public AdsManagerTest, public ::testing::WithParamInterface<BackOffCase> {
 protected:
  int Loads() const { return (*ads).*GetParam().loads; }
  // Uses real time because the test sets the time scale to 0, where a scaled clock would stand
  // still and every measured wait would be zero.
  double Now() { return engine.time().realtimeSinceStartup; }
  // Steps to the next load request and checks that it came `seconds` (and the answer's frame) after the last one.
  void ExpectNextLoadAfter(int seconds) {
    int before = Loads();
    // At 60 frames a second the limit is 70 s, a little above the longest wait of 64 s, so a
    // request that never comes fails the test. ASSERT leaves only this helper; the calling test
    // carries on.
    ASSERT_TRUE(engine.StepUntil([&] { return Loads() > before; }, 70 * 60));
    // The tolerance of 0.05 s is three frames at 60 frames a second.
    EXPECT_NEAR(Now() - lastLoad, seconds, 0.05) << "waited for " << seconds << " s";
    // Taken before the extra step, so the next wait is measured from request to request and not
    // from the SDK's answer.
    lastLoad = Now();
    engine.Step();  // the SDK answers this load as now scripted
  }
  // Shows the loaded ad; the reload after it is the first load of the back-off.
  void ShowAndFailTheReload() {
    (*ads).*GetParam().fills = false;
    // The switch is already off here, but the ad about to be shown was loaded earlier and still
    // plays; only its reload fails. The count is taken before the show so that this reload is
    // noticed.
    int before = Loads();
    GetParam().show(Ads());
    ASSERT_TRUE(engine.StepUntil([&] { return Loads() > before; }, 10));
    lastLoad = Now();
  }
  // Real time of the latest load request. ShowAndFailTheReload has to set it before the first
  // ExpectNextLoadAfter measures from it.
  double lastLoad = 0;
};

TEST_F(AdsManagerTest, TheBannerShowsOnlyOnceSetUpAndWithoutSkipAdsOrRemoveAds) {
  struct Case {
    const char* name;
    std::function<void(UserInfo&, AdsManager&)> change;
    int shows;
  };
  // Each case changes one condition from a state in which the banner shows. The two skip-ads cases
  // differ only in the date: an expiry of tomorrow blocks the banner, one of yesterday no longer
  // does.
  const std::vector<Case> cases = {
      {"set up", [](UserInfo&, AdsManager&) {}, 1},
      {"not set up", [](UserInfo&, AdsManager& a) { a.IsInitBanner = false; }, 0},
      {"skip-ads time", [](UserInfo& u, AdsManager&) { u.TimeExpireSkipAds = TimeManager::Now().AddDays(1); }, 0},
      {"skip-ads time over", [](UserInfo& u, AdsManager&) { u.TimeExpireSkipAds = TimeManager::Now().AddDays(-1); }, 1},
      {"remove-ads", [](UserInfo& u, AdsManager&) { u.IsRemoveAds = true; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New user data removes what the previous case changed; otherwise the skip-ads date of one
    // case would still be set in the next. The old object is given up here, so User() is called
    // again for each case instead of keeping a reference across the loop.
    Player::Instance().userInfo = std::make_unique<UserInfo>();
    Ads().IsInitBanner = true;
    ads->bannerShows = 0;
    c.change(User(), Ads());
    Ads().ShowBannerAd();
    EXPECT_EQ(ads->bannerShows, c.shows);
  }
}

TEST_P(AdsBackOffTest, FailedLoadsWaitLongerUpToAMinuteInRealTimeAndOneLoadResets) {
  // Stops scaled time, so the waits below can only run out if the back-off counts real time.
  engine::Time::SetTimeScale(0);
  ShowAndFailTheReload();
  // Counted from the failed reload at 0 s, the requests fall at 2, 6, 14, 30, 62 and 126 s. Every
  // one of them is answered with a failure, the last by the step at the end of the helper.
  for (int seconds : {2, 4, 8, 16, 32, 64}) ExpectNextLoadAfter(seconds);
  (*ads).*GetParam().fills = true;  // the load due next succeeds
  // Doubling again would give 128 s; the wait stays at 64 s, which puts this request at 190 s.
  ExpectNextLoadAfter(64);
  // Lets the successful load settle, so that the next show has an ad to play and the reset counter
  // is what gets tested.
  engine.StepFrames(2);
  ShowAndFailTheReload();
  ExpectNextLoadAfter(2);
}

// The last argument turns the case's kind into the test name's suffix, so a failure names the kind
// of ad instead of an index. GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AdsBackOffTest,
    ::testing::Values(BackOffCase{"rewarded", &SimAdsSdk::fills, &SimAdsSdk::rewardedLoadRequests,
                                  [](AdsManager& a) { a.ShowRewardAds("battle_play", nullptr, nullptr); }},
                      BackOffCase{"interstitial", &SimAdsSdk::interstitialFills, &SimAdsSdk::interstitialLoadRequests,
                                  [](AdsManager& a) { a.ShowInterstitialAds("end_battle", nullptr, nullptr); }}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST_F(AdsManagerTest, AnEarlyCloseKeepsThePairUntilTheNextShowReplacesIt) {
  // A counter of its own shows which caller was paid: the first show adds to this one, the second
  // to the fixture's successes.
  int first = 0;
  ads->rewardedEnd = SimAdsSdk::RewardedEnd::ClosedEarly;
  Ads().ShowRewardAds(
      "battle_play", [&] { ++first; }, nullptr);
  engine.StepFrames(3);
  EXPECT_TRUE(Ads().OnViewAdsSuccess);  // a late reward would still reach this caller
  ads->rewardedEnd = SimAdsSdk::RewardedEnd::Rewarded;
  Show("skill_premium");
  engine.StepFrames(2);
  // The reward of the second ad went to the second pair only; the first pair was replaced, not
  // queued.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(successes, 1);
}

TEST_F(AdsManagerTest, RemoveAdsStillPlaysRewardedAds) {
  // The same flag keeps the banner from showing, yet a rewarded ad still plays and pays.
  User().IsRemoveAds = true;
  Show("upgrade_tab_food");
  engine.StepFrames(2);
  EXPECT_EQ(ads->shownPlacements, std::vector<std::string>{"upgrade_tab_food"});
  EXPECT_EQ(successes, 1);
}

// The analytics, attribution and connector reports of every kind of ad.
class AdsTrackingTest : public AdsManagerTest {
 protected:
  AdsTrackingTest() {
    // The base fixture has already loaded the ads. Analytics and attribution start here, before a
    // test shows one, so the ad's reports have somewhere to go.
    Await(FirebaseManager::Instance()->InitAsync());
    MktTrackingManager::Instance()->Init();
    User().GuestPlayerId = "guest-7";
  }
  // Keeps the order of sending, which lets a test check that a milestone follows the event of the
  // ad that reached it.
  std::vector<std::string> AttributionNames() const {
    std::vector<std::string> names;
    for (const auto& e : attribution->events) names.push_back(e.name);
    return names;
  }
  bool Analytics(const std::string& name) const {
    for (const auto& e : analytics->Events())
      if (e.name == name) return true;
    return false;
  }
};

TEST_F(AdsTrackingTest, ARewardedAdReportsItsRevenueCompletionAndMilestones) {
  // One eighth is exact in binary, so the revenue can be compared with plain equality and its text
  // is exactly 0.125.
  ads->revenue = 0.125;
  // Moves the stamp a day back so that the update to the present time is visible.
  User().LastInterstitial = TimeManager::Now().AddDays(-1);
  Show("skill_premium");
  engine.StepFrames(2);
  // The exact match relies on the clock giving the same value here as when the stamp was written.
  EXPECT_EQ(User().LastInterstitial, TimeManager::Now());  // the revenue restarts the interstitial interval
  ASSERT_EQ(attribution->events.size(), 1u);
  EXPECT_EQ(attribution->events[0].name, "af_ad_complete");
  EXPECT_EQ(attribution->events[0].values, (sdk::AttributionValues{{"player_id", "guest-7"},
                                                                   {"ads_type", "reward_ads"},
                                                                   {"ads_network", "SimNetwork"},
                                                                   {"ad_location", "skill_premium"},
                                                                   {"revenue", "0.125"}}));
  ASSERT_EQ(attribution->revenues.size(), 1u);
  const sdk::AdRevenue& revenue = attribution->revenues[0];
  EXPECT_EQ(revenue.networkName, "SimNetwork");
  EXPECT_EQ(revenue.revenue, 0.125);
  EXPECT_EQ(revenue.currency, "USD");
  EXPECT_EQ(revenue.additionalParameters, (sdk::AttributionValues{{"country", "US"},
                                                                  {"ad_unit", Ads().GetAdUnitId()},
                                                                  {"player_id", "guest-7"},
                                                                  {"ad_type", "reward_ads"},
                                                                  {"placement", "skill_premium"}}));
  EXPECT_TRUE(Analytics("ad_impression"));

  // Two more ads raise the count from 1 to 3. In each round the first two frames let the next ad
  // load and the last two let it play out.
  for (int i = 0; i < 2; ++i) {
    engine.StepFrames(2);
    Show("battle_play");
    engine.StepFrames(2);
  }
  EXPECT_EQ(User().Tracking.IAACount, 3);
  // The first and second ads send only their own event; the third sends its own and then the
  // milestone.
  EXPECT_EQ(AttributionNames(),
            (std::vector<std::string>{"af_ad_complete", "af_ad_complete", "af_ad_complete", "af_ad_complete_3_time"}));
  EXPECT_EQ(attribution->events.back().values,
            (sdk::AttributionValues{{"player_id", "guest-7"}, {"ads_type", "reward_ads"}}));
}

TEST_F(AdsTrackingTest, AnInterstitialStampsItsTimeBeforeItsSuccessAndReportsItsRevenue) {
  DateTime stampAtSuccess;
  int interstitialFailures = 0;
  // The success callback copies the stamp at the moment it runs, so a match with the present time
  // proves that the stamp was written before the callback.
  Ads().ShowInterstitialAds(
      "end_battle", [&] { stampAtSuccess = User().LastInterstitial; }, [&] { ++interstitialFailures; });
  EXPECT_EQ(ads->bannerHides, 1);
  engine.StepFrames(2);
  EXPECT_EQ(stampAtSuccess, TimeManager::Now());
  EXPECT_FALSE(Ads().OnViewInterstitialAdsSuccess);
  EXPECT_TRUE(Analytics("ad_interstitial_impression"));
  ASSERT_EQ(attribution->revenues.size(), 1u);
  EXPECT_EQ(*attribution->revenues[0].additionalParameters.Find("ad_type"), "Interstitial");
  // An interstitial's revenue goes to analytics and the connector, but it sends no attribution
  // event of its own.
  EXPECT_TRUE(attribution->events.empty());

  engine.StepFrames(2);
  ads->interstitialEnd = SimAdsSdk::InterstitialEnd::DisplayFailed;
  Ads().ShowInterstitialAds("end_battle", nullptr, [&] { ++interstitialFailures; });
  engine.StepFrames(2);
  // The first show used the same failure counter, so exactly 1 also proves that the successful ad
  // reported no failure.
  EXPECT_EQ(interstitialFailures, 1);
  EXPECT_EQ(ads->interstitialLoadRequests, 3);  // the first, after the shown one closed, after the failure
}

TEST_F(AdsTrackingTest, NoInterstitialWhileSkipAdsRunsOrNoneIsReady) {
  User().TimeExpireSkipAds = TimeManager::Now().AddDays(1);
  bool called = false;
  // Skip-ads time silences both callbacks here, unlike a rewarded ad, which succeeds at once in
  // that state.
  Ads().ShowInterstitialAds(
      "end_battle", [&] { called = true; }, [&] { called = true; });
  // A default date ends the skip-ads time, so the refusal further down can only come from the
  // missing ad.
  User().TimeExpireSkipAds = DateTime();
  ads->interstitialFills = false;
  Ads().ShowInterstitialAds("end_battle", nullptr, nullptr);  // uses up the loaded one
  engine.StepFrames(3);
  Ads().ShowInterstitialAds(
      "end_battle", [&] { called = true; }, [&] { called = true; });
  engine.StepFrames(3);
  EXPECT_FALSE(called);
  // Only the middle of the three calls reached the SDK, and the single banner hide below shows
  // that refused calls leave the banner alone.
  EXPECT_EQ(ads->shownInterstitialPlacements.size(), 1u);
  EXPECT_EQ(ads->bannerHides, 1);
}

TEST_F(AdsTrackingTest, BannerRevenueGoesToAttributionAnalyticsAndTheConnector) {
  ads->revenue = 0.5;
  // The payment is raised directly on the simulated SDK, so no show call is needed, and it is
  // delivered on the next step.
  ads->PayBannerRevenue("home");
  engine.Step();
  ASSERT_EQ(attribution->events.size(), 1u);
  EXPECT_EQ(attribution->events[0].name, "af_banner_paid");
  EXPECT_EQ(*attribution->events[0].values.Find("ads_type"), "banner_ads");
  EXPECT_EQ(*attribution->events[0].values.Find("revenue"), "0.5");
  EXPECT_TRUE(Analytics("ad_banner_impression"));
  ASSERT_EQ(attribution->revenues.size(), 1u);
  EXPECT_EQ(*attribution->revenues[0].additionalParameters.Find("ad_type"), "Banner");
}

// An attribution SDK whose connector refuses every revenue.
class RefusingConnector : public sdk::SimAttributionSdk {
 public:
  // The exception's text reappears in the warning the test looks for.
  void LogAdRevenue(const sdk::AdRevenue&) override { throw std::runtime_error("connector down"); }
};

TEST_F(AdsTrackingTest, AFailingConnectorIsAWarningAndTheRewardedRevenueStillMovesTheStamp) {
  // Swapped in after the fixture started tracking, so start-up met the regular SDK and only the
  // ad's reports meet the one that throws.
  sdk::Sdk::Current().Set<sdk::IAttributionSdk>(std::make_shared<RefusingConnector>());
  User().LastInterstitial = TimeManager::Now().AddDays(-1);
  Show("battle_play");
  engine.StepFrames(2);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Error Ads Tracking :connector down"));
  EXPECT_EQ(User().LastInterstitial, TimeManager::Now());
  EXPECT_EQ(successes, 1);
}

// An attribution SDK that cannot send any event.
class RefusingEvents : public sdk::SimAttributionSdk {
 public:
  void SendEvent(const std::string&, const sdk::AttributionValues&) override { throw std::runtime_error("sdk down"); }
};

TEST_F(AdsTrackingTest, AnAttributionSdkThatThrowsCutsNeitherTheRewardNorTheMilestone) {
  sdk::Sdk::Current().Set<sdk::IAttributionSdk>(std::make_shared<RefusingEvents>());
  // Starting from 2 makes this ad the third, so one reward triggers both the ad event and a
  // milestone.
  User().Tracking.IAACount = 2;
  Show("battle_play");
  engine.StepFrames(2);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(User().Tracking.IAACount, 3);
  // Both sends were tried and each failure logged: the milestone of the third ad after the ad event.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[ATTRIBUTION] af_ad_complete not sent: sdk down"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[ATTRIBUTION] af_ad_complete_3_time not sent: sdk down"));
}

class IAPManagerTest : public ServicesTest {};

TEST_F(IAPManagerTest, RegistersTheShopsProductsAsConsumablesOnce) {
  auto ids = IAPManager::GetStoreIds();
  const ShopConfig& shop = *ConfigDataManager::Instance()->GetData<ShopConfig>();
  ASSERT_FALSE(ids.empty());
  // The first and last ids pin the order of the list: the regular shop items open it and the
  // flash-sale packs close it.
  EXPECT_EQ(ids.front(), shop.items.front().androidPackId);
  EXPECT_EQ(ids.back(), shop.flashSalePackIAP.back().androidPackId);
  for (const auto& id : ids) EXPECT_FALSE(id.empty());
  // The premium entry at index 2 is left out of the registered ids. The size check keeps a shorter
  // configuration from being read past its end.
  if (shop.flashSalePremiumIAP.size() > 2) {
    EXPECT_EQ(std::count(ids.begin(), ids.end(), shop.flashSalePremiumIAP[2].androidPackId), 0);
  }

  auto& iap = *IAPManager::Instance();
  auto init = iap.InitializePurchasing();
  EXPECT_FALSE(init.IsCompleted());
  engine.Step();
  EXPECT_TRUE(init.IsCompleted());
  EXPECT_TRUE(iap.IsInitialized());
  ASSERT_EQ(store->registered.size(), ids.size());
  EXPECT_EQ(store->registered[0].type, sdk::ProductType::Consumable);
  EXPECT_EQ(iap.products, ids);
  // The second call completes as well, but the count of 1 below shows that it did not initialize
  // the store again.
  Await(iap.InitializePurchasing());
  EXPECT_EQ(store->initializations, 1);
}

TEST_F(IAPManagerTest, AnUnavailableStoreIsLoggedAndStaysUninitialised) {
  // Has to be set before initialization, which is when the store reports its failure.
  store->available = false;
  Await(IAPManager::Instance()->InitializePurchasing());
  engine.Step();
  EXPECT_FALSE(IAPManager::Instance()->IsInitialized());
  EXPECT_TRUE(log.Contains("InitializationFailureReason PurchasingUnavailable message:"));
}

TEST_F(ServicesTest, AttributionStartsWithTheConfiguredIds) {
  MktTrackingManager::Instance()->Init();
  EXPECT_FALSE(attribution->isDebug);
  EXPECT_TRUE(attribution->collectDeviceId);
  EXPECT_EQ(attribution->devKey, "sim-attribution-dev-key");
  EXPECT_EQ(attribution->appId, "sim-apple-app-id");
  // No frame is stepped after Init, so both the SDK and its connector are started before Init
  // returns.
  EXPECT_TRUE(attribution->started);
  EXPECT_TRUE(attribution->connectorStarted);
  EXPECT_TRUE(MktTrackingManager::Instance()->IsStarted());
}

TEST_F(ServicesTest, RegisteringTheFacadesBindsAccountsOnlyForGoogle) {
  RegisterOnlineServices();
  EXPECT_EQ(LoginService::Instance().GetDefaultAuthMethod(), AuthMethod::LOGIN_GOOGLE);
  // The guest comes first because the Google id fills the binding; in the other order the check
  // for an empty binding could not hold.
  Player::FillPlayerId("guest-x", AuthMethod::LOGIN_GUEST);
  EXPECT_FALSE(User().HasBindingPlayerId());
  Player::FillPlayerId("google-1", AuthMethod::LOGIN_GOOGLE);
  EXPECT_EQ(User().BindingPlayerId, "google-1");
  // The binding is written to the event data as well as to the user data, and both have to agree.
  EXPECT_EQ(Player::CurrentUserEvent().BindingPlayerId, "google-1");
}

}  // namespace
