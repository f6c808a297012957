#include <gtest/gtest.h>

#include "core/Data/RecordHooks.h"
#include "core/Time/TimeManager.h"
#include "core/UI/Toast/Toast.h"
#include "rules/GameData/ShopConfig.h"
#include "services/InAppPurchase/IAPManager.h"
#include "services/Login/LoginService.h"
#include "services/Mediation/AdsManager.h"
#include "services/OnlineServicesFacade.h"
#include "services/ServicesFixture.h"
#include "services/Tracking/MktTrackingManager.h"

namespace {

class AdsManagerTest : public ServicesTest {
 protected:
  AdsManagerTest() {
    auto init = Ads().InitializeMediationAsync();
    EXPECT_FALSE(init.IsCompleted());
    engine.Step();
    EXPECT_TRUE(init.IsCompleted());
    engine.StepFrames(3);  // the SDK reports its start, then the first ad loads
  }
  AdsManager& Ads() { return *AdsManager::Instance(); }
  void Show(const std::string& placement) {
    Ads().ShowRewardAds(
        placement, [this] { ++successes; }, [this] { ++failures; });
  }
  int successes = 0;
  int failures = 0;
};

TEST_F(AdsManagerTest, StartUpSetsConsentKeyAndCallbacksThenLoadsAnAd) {
  EXPECT_TRUE(ads->hasUserConsent);
  EXPECT_FALSE(ads->doNotSell);
  EXPECT_EQ(ads->sdkKey, "sim-ads-sdk-key");
  EXPECT_FALSE(ads->verboseLogging);
  EXPECT_FALSE(ads->creativeDebugger);
  EXPECT_TRUE(Ads().IsInitialized);
  EXPECT_TRUE(Ads().IsInitBanner);
  EXPECT_TRUE(Ads().IsRewardAdsAvailable());
}

TEST_F(AdsManagerTest, ARewardedAdCallsSuccessOnceAndCountsIt) {
  Show("skill_premium");
  EXPECT_EQ(ads->bannerHides, 1);
  EXPECT_EQ(ads->shownPlacements, std::vector<std::string>{"skill_premium"});
  EXPECT_EQ(successes, 0);
  engine.StepFrames(2);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(User().Tracking.IAACount, 1);
  EXPECT_FALSE(Ads().OnViewAdsSuccess);
  engine.StepFrames(2);
  EXPECT_TRUE(Ads().IsRewardAdsAvailable());  // the next ad loaded after this one closed
}

TEST_F(AdsManagerTest, AnAdClosedEarlyCallsNothingAndAFailedOneCallsFailure) {
  ads->rewardedEnd = sdk::SimAdsSdk::RewardedEnd::ClosedEarly;
  Show("battle_play");
  engine.StepFrames(3);
  EXPECT_EQ(successes + failures, 0);
  ads->rewardedEnd = sdk::SimAdsSdk::RewardedEnd::DisplayFailed;
  Show("resource_pack");
  engine.StepFrames(3);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(User().Tracking.IAACount, 0);
}

TEST_F(AdsManagerTest, NoReadyAdShowsTheToastAndCallsNothing) {
  ads->fills = false;
  Show("battle_play");  // uses up the loaded ad
  engine.StepFrames(3);
  successes = 0;
  Show("battle_play");
  EXPECT_EQ(ads->shownPlacements.size(), 1u);
  engine.StepFrames(3);
  EXPECT_EQ(successes + failures, 0);
  bool toasted = false;
  for (auto* toast : engine.scene().FindObjectsOfType<Toast>(true))
    toasted = toasted || (toast->_displayText && toast->_displayText->text == "ads_fail");
  EXPECT_TRUE(toasted);
}

TEST_F(AdsManagerTest, SkipAdsTimeSucceedsAtOnceWithoutAnAd) {
  User().TimeExpireSkipAds = TimeManager::Now().AddDays(1);
  Show("double_coin_popup");
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(ads->shownPlacements.empty());
  EXPECT_EQ(ads->bannerHides, 0);
  EXPECT_EQ(User().Tracking.IAACount, 0);
}

TEST_F(AdsManagerTest, AFailedLoadIsRetriedAfterABackOffInRealTime) {
  ads->fills = false;
  Show("battle_play");
  engine.StepFrames(3);  // shown; the reload fails: retry in 2 s
  ads->fills = true;
  engine::Time::SetTimeScale(0);
  engine.StepSeconds(1.9f);
  EXPECT_FALSE(Ads().IsRewardAdsAvailable());
  engine.StepSeconds(0.2f);
  engine.StepFrames(2);
  EXPECT_TRUE(Ads().IsRewardAdsAvailable());
}

class IAPManagerTest : public ServicesTest {};

TEST_F(IAPManagerTest, RegistersTheShopsProductsAsConsumablesOnce) {
  auto ids = IAPManager::GetStoreIds();
  const ShopConfig& shop = *ConfigDataManager::Instance()->GetData<ShopConfig>();
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), shop.items.front().androidPackId);
  EXPECT_EQ(ids.back(), shop.flashSalePackIAP.back().androidPackId);
  for (const auto& id : ids) EXPECT_FALSE(id.empty());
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
  Await(iap.InitializePurchasing());
  EXPECT_EQ(store->initializations, 1);
}

TEST_F(IAPManagerTest, AnUnavailableStoreIsLoggedAndStaysUninitialised) {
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
  EXPECT_TRUE(attribution->started);
  EXPECT_TRUE(attribution->connectorStarted);
  EXPECT_TRUE(MktTrackingManager::Instance()->IsStarted());
}

TEST_F(ServicesTest, RegisteringTheFacadesBindsAccountsOnlyForGoogle) {
  RegisterOnlineServices();
  EXPECT_EQ(LoginService::Instance().GetDefaultAuthMethod(), AuthMethod::LOGIN_GOOGLE);
  Player::FillPlayerId("guest-x", AuthMethod::LOGIN_GUEST);
  EXPECT_FALSE(User().HasBindingPlayerId());
  Player::FillPlayerId("google-1", AuthMethod::LOGIN_GOOGLE);
  EXPECT_EQ(User().BindingPlayerId, "google-1");
  EXPECT_EQ(Player::CurrentUserEvent().BindingPlayerId, "google-1");
}

}  // namespace
