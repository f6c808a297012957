/*
 * Checks when an interstitial ad may show, given a policy from remote config, the battles played
 * and the time since the last ad. Fetch() brings the policy in through the real start-up and fetch
 * of FirebaseManager; the other helpers write the user record and then ask the gate.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Time/TimeManager.h"
#include "services/ServicesFixture.h"
#include "services/Tracking/FirebaseManager.h"
#include "services/Tracking/MktTrackingManager.h"
#include "services/Tracking/RemoteConfigInterstitialUtils.h"

namespace {

// The gate over a remote "interstitial" value; an empty text means the server sends none.
class InterstitialGateTest : public ServicesTest {
 protected:
  // The value is pasted into the file as it is, so it has to be JSON text itself; a plain string
  // needs its own quotes.
  void Fetch(const std::string& interstitial) {
    if (!interstitial.empty()) dir.Write("RemoteConfig.json", R"({"interstitial": )" + interstitial + "}");
    Await(FirebaseManager::Instance()->InitAsync());
    Await(FirebaseManager::Instance()->FetchData());
  }
  RemoteConfigInterstitialUtils& Gate() { return RemoteConfigInterstitialUtils::Instance(); }
  // Battles played and seconds since the last interstitial.
  bool CanShow(int battles, double secondsAgo) {
    User().BattleCount = battles;
    // Set relative to the current time, so the gate sees an ad shown that many seconds ago.
    User().LastInterstitial = TimeManager::Now().AddSeconds(-secondsAgo);
    return Gate().IsCanShow();
  }
  bool Enough(int battles) {
    User().BattleCount = battles;
    return Gate().IsEnoughBattleCount();
  }
};

TEST_F(InterstitialGateTest, AnEnabledPolicyCountsBattlesAndTheIntervalSinceTheLastAd) {
  Fetch(R"({"enable": true, "deltaTime": 120, "afterBattle": 5})");
  // Both limits are exclusive: with afterBattle 5 the sixth battle is the first to count, and with
  // deltaTime 120 a gap of 120 s is still too short.
  EXPECT_FALSE(CanShow(5, 1000));
  EXPECT_TRUE(CanShow(6, 121));
  EXPECT_FALSE(CanShow(6, 120));
  EXPECT_FALSE(Enough(5));
  EXPECT_TRUE(Enough(6));
  EXPECT_TRUE(Gate().IsEnable());
  EXPECT_TRUE(log.Contains(R"(Remote Config Interstitial :{"enable":true,"deltaTime":120,"afterBattle":5})"));
  User().IsRemoveAds = true;
  EXPECT_FALSE(CanShow(6, 1000));
}

class NoPolicyTest : public InterstitialGateTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoPolicyTest, NothingShowsAndTheBattleStartCountsTen) {
  Fetch(GetParam());
  EXPECT_FALSE(CanShow(50, 1000));
  // Without a usable policy the battle count falls back to more than ten, while ads stay off
  // however many battles were played.
  EXPECT_FALSE(Enough(10));
  EXPECT_TRUE(Enough(11));
  EXPECT_FALSE(Gate().IsEnable());
}

// Disabled, absent, not JSON, of the wrong kind, not an object.
INSTANTIATE_TEST_SUITE_P(Values, NoPolicyTest,
                         ::testing::Values(R"({"enable": false, "deltaTime": 1, "afterBattle": 1})", "",
                                           R"("not json")", R"({"enable": "yes"})", "[1, 2]"));

TEST_F(InterstitialGateTest, BeforeAFetchNothingIsReadAndOnceReadThePolicyStays) {
  // Asking too early must not fix the fallback for good: the policy fetched afterwards still takes
  // effect.
  EXPECT_FALSE(CanShow(50, 1000));
  EXPECT_FALSE(Enough(10));
  EXPECT_TRUE(Enough(11));
  EXPECT_FALSE(log.Contains("Remote Config Interstitial"));
  Fetch(R"({"enable": true, "deltaTime": 0, "afterBattle": 2})");
  EXPECT_TRUE(Enough(3));
  dir.Write("RemoteConfig.json", R"({"interstitial": {"enable": false}})");
  Await(FirebaseManager::Instance()->FetchData());
  // Three battles pass the first policy's limit of 2 but not the fallback of ten, so this shows
  // the first policy is still in use after the second fetch.
  EXPECT_TRUE(Enough(3));
  EXPECT_TRUE(CanShow(3, 1));
}

}  // namespace
