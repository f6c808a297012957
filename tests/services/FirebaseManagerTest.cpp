#include <gtest/gtest.h>

#include "core/Data/RecordTestSupport.h"
#include "core/Utilities/Constants/NT.h"
#include "services/ServicesFixture.h"
#include "services/Tracking/FirebaseManager.h"
#include "services/Tracking/MktTrackingManager.h"

namespace {
using sdk::AnalyticsParameter;

class FirebaseManagerTest : public ServicesTest {
 protected:
  FirebaseManager& Firebase() { return *FirebaseManager::Instance(); }
  void Start() { Await(Firebase().InitAsync()); }
};

TEST_F(FirebaseManagerTest, StartUpSetsUpEveryServiceAndAnnouncesIt) {
  records_test::PostRecorder done(std::string(NT::FirebaseInitComplete));
  Start();
  EXPECT_TRUE(Firebase().IsInitialized());
  EXPECT_TRUE(analytics->collectionEnabled);
  EXPECT_EQ(analytics->sessionTimeout, std::chrono::minutes(30));
  EXPECT_TRUE(crashLog->collectionEnabled);
  EXPECT_FALSE(crashLog->uncaughtAsFatal);
  EXPECT_EQ(Firebase().Auth, auth.get());
  EXPECT_EQ(remoteConfig->GetValue("version_show_shop"), "0.0.1");
  EXPECT_EQ(remoteConfig->GetValue("gift_code_enabled"), "true");
  EXPECT_EQ(remoteConfig->GetValue("game_lowest_version"), "0.0.0");
  EXPECT_EQ(done.plainPosts, 1);
  EXPECT_TRUE(log.Contains("[FIREBASE] Initialize done (elapsed="));
}

TEST_F(FirebaseManagerTest, AFailedDependencyCheckIsLoggedAndSetsUpNothing) {
  backend->status = sdk::DependencyStatus::UnavailableMissing;
  records_test::PostRecorder done(std::string(NT::FirebaseInitComplete));
  Start();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "UnavailableMissing"));
  EXPECT_FALSE(Firebase().IsInitialized());
  EXPECT_EQ(Firebase().Auth, nullptr);
  EXPECT_EQ(done.plainPosts, 0);
  EXPECT_THROW(Firebase().Document("player_info", "x"), std::logic_error);
  Firebase().TrackSessionStart(2);
  EXPECT_TRUE(analytics->Events().empty());
  // No authentication service: the guest sign-in answers 1.
  auto result = Await(Firebase().LoginGuest());
  EXPECT_EQ(result.ResultCode, 1);
  EXPECT_EQ(result.PlayerId, "");
}

TEST_F(FirebaseManagerTest, GuestSignInKeepsTheDevicesUserAndMapsRefusalsToCodes) {
  Start();
  auto first = Await(Firebase().LoginGuest());
  auto second = Await(Firebase().LoginGuest());
  EXPECT_EQ(first.ResultCode, 0);
  EXPECT_FALSE(first.PlayerId.empty());
  EXPECT_EQ(second.PlayerId, first.PlayerId);
  EXPECT_EQ(auth->anonymousSignIns, 1);
  EXPECT_TRUE(log.Contains("[FIREBASE AUTH] Login Guest"));
  EXPECT_TRUE(log.Contains("[FIREBASE AUTH] Signed in ID = " + first.PlayerId));
  EXPECT_EQ(analytics->userId, first.PlayerId);
  EXPECT_EQ(crashLog->userId, first.PlayerId);

  auth->SignOut();
  auth->anonymousOutcome = sdk::SimAuth::Outcome::AuthError;
  auth->authErrorCode = 17;
  EXPECT_EQ(Await(Firebase().LoginGuest()).ResultCode, 1117);
  auth->anonymousOutcome = sdk::SimAuth::Outcome::OtherError;
  EXPECT_EQ(Await(Firebase().LoginGuest()).ResultCode, 1);
  EXPECT_TRUE(log.Contains("[FIREBASE AUTH] Signed out ID = " + first.PlayerId));
}

TEST_F(FirebaseManagerTest, EventsCarryTheirParametersInOrderAfterTheUserProperties) {
  Firebase().TrackSessionStart(3);  // before the start-up: lost for good
  Start();
  User().GuestPlayerId = "GuestABC";
  User().SetResource(ResourceID::Coin, 12);
  Firebase().TrackSessionStart(7);
  Firebase().TrackEarnResourceEvent("Resource", "Coin", "Coin", "GamePlay", "4", -5, 120);
  ASSERT_EQ(analytics->Events().size(), 2u);
  EXPECT_EQ(analytics->Events()[0], (sdk::AnalyticsEvent{"session_start_7", {}}));
  EXPECT_EQ(analytics->Events()[1].name, "earn_resource");
  EXPECT_EQ(analytics->Events()[1].parameters,
            (std::vector<AnalyticsParameter>{{"item_category", std::string("Resource")},
                                             {"item_name", std::string("Coin")},
                                             {"item_id", std::string("Coin")},
                                             {"source", std::string("GamePlay")},
                                             {"source_id", std::string("4")},
                                             {"value", std::int64_t{-5}},
                                             {"remaining_value", std::int64_t{120}}}));
  EXPECT_EQ(*analytics->userProperties.Find("player_id"), "guestabc");
  EXPECT_EQ(*analytics->userProperties.Find("remaining_gold"), "12");
  EXPECT_EQ(*analytics->userProperties.Find("remaining_gem"), "0");
  EXPECT_FALSE(analytics->userProperties.Contains("appsflyer_id"));  // attribution not started
  MktTrackingManager::Instance()->Init();
  Firebase().TrackSessionStart(10);
  EXPECT_EQ(*analytics->userProperties.Find("appsflyer_id"), "sim-attribution-id");
}

TEST_F(FirebaseManagerTest, AFailedFetchIsTriedAgainUntilItSucceeds) {
  Start();
  dir.Write("RemoteConfig.json", R"({"version_show_shop": "1.0.0"})");
  remoteConfig->failingFetches = 3;
  records_test::PostRecorder fetched(std::string(NT::RemoteConfigFetchComplete));
  Firebase().FetchData().Forget();
  engine.StepUntil([&] { return Firebase().GetConfigSuccess(); }, 100);
  EXPECT_TRUE(Firebase().GetConfigSuccess());
  EXPECT_EQ(remoteConfig->fetches, 4);
  EXPECT_EQ(fetched.plainPosts, 1);
  EXPECT_EQ(remoteConfig->GetValue("version_show_shop"), "1.0.0");
}

TEST_F(FirebaseManagerTest, WithoutAStartedBackendTheFetchDoesNothing) {
  Await(Firebase().FetchData());
  EXPECT_EQ(remoteConfig->fetches, 0);
}

}  // namespace
