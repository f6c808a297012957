#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "fixtures/TempDir.h"
#include "sdk/Sdk.h"

namespace {
using sdk::SimAdsSdk;

struct AdsRecorder {
  std::vector<std::string> calls;
  std::vector<sdk::AdEvent> events;
  void Listen(sdk::IAdsSdk& ads) {
    using E = sdk::AdsEvent;
    const std::pair<E, const char*> named[] = {
        {E::SdkInitialized, "initialized"},
        {E::RewardedLoaded, "loaded"},
        {E::RewardedLoadFailed, "load failed"},
        {E::RewardedDisplayed, "displayed"},
        {E::RewardedClicked, "clicked"},
        {E::RewardedRevenuePaid, "revenue"},
        {E::RewardedDisplayFailed, "display failed"},
        {E::RewardedReceivedReward, "reward"},
        {E::RewardedHidden, "hidden"},
        {E::InterstitialLoaded, "i loaded"},
        {E::InterstitialLoadFailed, "i load failed"},
        {E::InterstitialDisplayed, "i displayed"},
        {E::InterstitialRevenuePaid, "i revenue"},
        {E::InterstitialDisplayFailed, "i display failed"},
        {E::InterstitialHidden, "i hidden"},
        {E::BannerRevenuePaid, "b revenue"},
    };
    for (auto [event, what] : named)
      ads.AddCallback(event, [this, what = std::string(what)](const sdk::AdEvent& e) {
        calls.push_back(what);
        events.push_back(e);
      });
  }
};

TEST(SimAdsSdkTest, RewardedAdsAnswerOnLaterFramesAsScripted) {
  engine::Engine engine;
  auto ads = std::make_shared<SimAdsSdk>();
  AdsRecorder rec;
  rec.Listen(*ads);
  ads->InitializeSdk();
  EXPECT_TRUE(rec.calls.empty());
  engine.Step();
  ads->LoadRewardedAd("unit");
  EXPECT_FALSE(ads->IsRewardedAdReady("unit"));
  engine.Step();
  EXPECT_TRUE(ads->IsRewardedAdReady("unit"));
  EXPECT_FALSE(ads->IsRewardedAdReady("other"));
  ads->revenue = 0.25;
  ads->ShowRewardedAd("unit", "skill_premium");
  EXPECT_FALSE(ads->IsRewardedAdReady("unit"));  // one ad, one show
  engine.Step();
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"initialized", "loaded", "displayed", "revenue", "reward", "hidden"}));
  const sdk::AdInfo& info = rec.events.back().info;
  EXPECT_EQ(info.AdUnitIdentifier, "unit");
  EXPECT_EQ(info.NetworkName, "SimNetwork");
  EXPECT_EQ(info.Placement, "skill_premium");
  EXPECT_EQ(info.Revenue, 0.25);

  rec.calls.clear();
  ads->rewardedEnd = SimAdsSdk::RewardedEnd::ClosedEarly;
  ads->clicked = true;
  ads->LoadRewardedAd("unit");
  engine.Step();
  ads->ShowRewardedAd("unit", "battle_play");
  ads->ShowRewardedAd("unit", "battle_play");  // nothing loaded for the second
  engine.Step();
  EXPECT_EQ(rec.calls,
            (std::vector<std::string>{"loaded", "displayed", "clicked", "revenue", "hidden", "display failed"}));

  rec.calls.clear();
  ads->fills = false;
  ads->LoadRewardedAd("unit");
  engine.Step();
  EXPECT_EQ(rec.calls, std::vector<std::string>{"load failed"});
  EXPECT_EQ(ads->shownPlacements, (std::vector<std::string>{"skill_premium", "battle_play", "battle_play"}));
}

TEST(SimAdsSdkTest, InterstitialsAndTheBannerAnswerAsScripted) {
  engine::Engine engine;
  auto ads = std::make_shared<SimAdsSdk>();
  AdsRecorder rec;
  rec.Listen(*ads);
  ads->InitializeSdk();
  engine.Step();
  ads->interstitialFills = false;
  ads->LoadInterstitial("inter");
  engine.Step();
  ads->interstitialFills = true;
  ads->LoadInterstitial("inter");
  engine.Step();
  EXPECT_TRUE(ads->IsInterstitialReady("inter"));
  ads->ShowInterstitial("inter", "end_battle");
  EXPECT_FALSE(ads->IsInterstitialReady("inter"));
  engine.Step();
  ads->interstitialEnd = SimAdsSdk::InterstitialEnd::DisplayFailed;
  ads->LoadInterstitial("inter");
  engine.Step();
  ads->ShowInterstitial("inter", "end_battle");
  engine.Step();
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"initialized", "i load failed", "i loaded", "i displayed", "i revenue",
                                                 "i hidden", "i loaded", "i display failed"}));
  EXPECT_EQ(ads->shownInterstitialPlacements, (std::vector<std::string>{"end_battle", "end_battle"}));

  rec.calls.clear();
  ads->CreateBanner("banner", sdk::BannerPosition::BottomCenter);
  ads->PayBannerRevenue("home");
  engine.Step();
  EXPECT_EQ(rec.calls, std::vector<std::string>{"b revenue"});
  EXPECT_EQ(rec.events.back().info.AdUnitIdentifier, "banner");
  EXPECT_EQ(rec.events.back().info.Placement, "home");
  EXPECT_EQ(ads->CountryCode(), "US");
}

TEST(SimAdsSdkTest, ACallbackDueAfterTheSdkIsGoneIsDropped) {
  engine::Engine engine;
  AdsRecorder rec;
  {
    auto ads = std::make_shared<SimAdsSdk>();
    rec.Listen(*ads);
    ads->InitializeSdk();
  }
  engine.Step();
  EXPECT_TRUE(rec.calls.empty());
}

TEST(SimSocialSdkTest, StartsOnTheNextFrameOrNeverAsScripted) {
  engine::Engine engine;
  auto social = std::make_shared<sdk::SimSocialSdk>();
  int completions = 0;
  social->Init([&] { ++completions; });
  EXPECT_FALSE(social->IsInitialized());
  engine.Step();
  EXPECT_TRUE(social->IsInitialized());
  EXPECT_EQ(completions, 1);

  auto silent = std::make_shared<sdk::SimSocialSdk>();
  silent->completes = false;
  silent->Init([&] { ++completions; });
  engine.StepFrames(10);
  EXPECT_FALSE(silent->IsInitialized());
  EXPECT_EQ(completions, 1);
}

TEST(SdkTest, SimulatedStandInsLiveInTheDataFolderAndCanBeReplaced) {
  engine::Engine engine;
  fixtures::TempDir dir;
  engine::Application::Current().persistentDataPath = dir.Path().string();
  auto& registry = sdk::Sdk::Current();
  auto user = registry.Get<sdk::IAuth>().SignInAnonymouslyAsync().Result();
  auto& docs = registry.Get<sdk::IDocumentStore>();
  docs.SetAsync("player_info", user->UserId, {{"_id", user->UserId}}).Result();
  registry.Get<sdk::IAnalytics>().LogEvent("e", {});
  EXPECT_TRUE(std::filesystem::exists(dir / sdk::SimAuth::FileName));
  EXPECT_TRUE(std::filesystem::exists(dir / "CloudDocuments.sqlite"));
  EXPECT_EQ(dir.Read("analytics.jsonl"), "{\"event\":\"e\",\"parameters\":{}}\n");

  // The document store asks the authentication service in use at each access.
  auto other = std::make_shared<sdk::SimAuth>();
  registry.Set<sdk::IAuth>(other);
  auto refused = docs.GetAsync("player_info", user->UserId);
  EXPECT_THROW(refused.Result(), sdk::DocumentStoreError);
  other->SignInWithAccount(user->UserId, "", "google.com");
  EXPECT_TRUE(docs.GetAsync("player_info", user->UserId).Result().has_value());
}

}  // namespace

TEST(SimHapticsSdkTest, ALongRunKeepsOnlyTheRecentVibrations) {
  sdk::SimHapticsSdk haptics;
  const std::size_t played = 5 * sdk::SimHapticsSdk::kKept;
  for (std::size_t i = 0; i < played; ++i) haptics.PlayConstant(0.5f, 0, static_cast<float>(i));
  EXPECT_GE(haptics.played.size(), sdk::SimHapticsSdk::kKept);
  EXPECT_LE(haptics.played.size(), 2 * sdk::SimHapticsSdk::kKept);
  EXPECT_EQ(haptics.played.back(), (sdk::SimHapticsSdk::Vibration{0.5f, 0, static_cast<float>(played - 1)}));
}
