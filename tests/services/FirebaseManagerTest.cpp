/*
 * Runs the FirebaseManager singleton against simulated backend, authentication, analytics, crash
 * log and remote config objects that the base fixture supplies. InitAsync is the gate: before it
 * succeeds, events are dropped, a fetch does nothing and remote values read as empty text. After
 * it, a sign-in hands the player id to analytics and the crash log, tracking calls turn into
 * analytics events, and FetchData takes its values from the RemoteConfig.json that a test writes
 * into its directory. The event table pairs a facade call with the exact event it must produce.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Data/RecordTestSupport.h"
#include "core/Utilities/Constants/NT.h"
#include "services/ServicesFixture.h"
#include "services/Tracking/FirebaseManager.h"
#include "services/Tracking/MktTrackingManager.h"

namespace {
using sdk::AnalyticsParameter;

// Start() waits for the start-up to finish, so the services can be checked right after it. The
// tests call it themselves, because several of them first look at the state before it.
class FirebaseManagerTest : public ServicesTest {
 protected:
  FirebaseManager& Firebase() { return *FirebaseManager::Instance(); }
  void Start() { Await(Firebase().InitAsync()); }
};

TEST_F(FirebaseManagerTest, StartUpSetsUpEveryServiceAndAnnouncesIt) {
  // Made before Start(), or the announcement would be missed.
  records_test::PostRecorder done(std::string(NT::FirebaseInitComplete));
  Start();
  EXPECT_TRUE(Firebase().IsInitialized());
  EXPECT_TRUE(analytics->collectionEnabled);
  EXPECT_EQ(analytics->sessionTimeout, std::chrono::minutes(30));
  EXPECT_TRUE(crashLog->collectionEnabled);
  EXPECT_FALSE(crashLog->uncaughtAsFatal);
  EXPECT_EQ(Firebase().Auth, auth.get());
  // No fetch has run yet, so these three values are the defaults that the start-up puts in place.
  EXPECT_EQ(remoteConfig->GetValue("version_show_shop"), "0.0.1");
  EXPECT_EQ(remoteConfig->GetValue("gift_code_enabled"), "true");
  EXPECT_EQ(remoteConfig->GetValue("game_lowest_version"), "0.0.0");
  EXPECT_EQ(done.plainPosts, 1);
  EXPECT_TRUE(log.Contains("[FIREBASE] Initialize done (elapsed="));
}

TEST_F(FirebaseManagerTest, AFailedDependencyCheckIsLoggedAndSetsUpNothing) {
  // Has to be set before Start(), which makes the dependency check.
  backend->status = sdk::DependencyStatus::UnavailableMissing;
  records_test::PostRecorder done(std::string(NT::FirebaseInitComplete));
  Start();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "UnavailableMissing"));
  EXPECT_FALSE(Firebase().IsInitialized());
  EXPECT_EQ(Firebase().Auth, nullptr);
  EXPECT_EQ(done.plainPosts, 0);
  // The calls differ in how they fail without a start-up: asking for a document throws, tracking
  // does nothing, and the guest sign-in completes with a result code instead of throwing.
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
  // The second call finds the user signed in by the first and returns the same id, so the
  // anonymous sign-in is counted once.
  auto second = Await(Firebase().LoginGuest());
  EXPECT_EQ(first.ResultCode, 0);
  EXPECT_FALSE(first.PlayerId.empty());
  EXPECT_EQ(second.PlayerId, first.PlayerId);
  EXPECT_EQ(auth->anonymousSignIns, 1);
  EXPECT_TRUE(log.Contains("[FIREBASE AUTH] Login Guest"));
  EXPECT_TRUE(log.Contains("[FIREBASE AUTH] Signed in ID = " + first.PlayerId));
  EXPECT_EQ(analytics->userId, first.PlayerId);
  EXPECT_EQ(crashLog->userId, first.PlayerId);

  // Needed before the refusals: with a user still signed in, LoginGuest would answer with that
  // user and not reach the failing sign-in.
  auth->SignOut();
  auth->anonymousOutcome = sdk::SimAuth::Outcome::AuthError;
  auth->authErrorCode = 17;
  // An authentication error keeps its own number inside the result, here 17 as 1117, which fits
  // 1100 + 17. The other kind of failure below has no number to pass on and gives a plain 1.
  EXPECT_EQ(Await(Firebase().LoginGuest()).ResultCode, 1117);
  auth->anonymousOutcome = sdk::SimAuth::Outcome::OtherError;
  EXPECT_EQ(Await(Firebase().LoginGuest()).ResultCode, 1);
  EXPECT_TRUE(log.Contains("[FIREBASE AUTH] Signed out ID = " + first.PlayerId));
}

TEST_F(FirebaseManagerTest, EventsCarryTheirParametersInOrderAfterTheUserProperties) {
  Firebase().TrackSessionStart(3);  // before the start-up: lost for good
  Start();
  // Mixed case on purpose: the property is expected in lower case, "guestabc".
  User().GuestPlayerId = "GuestABC";
  // Set after the start-up, so the "12" found below cannot be a value stored while starting.
  User().SetResource(ResourceID::Coin, 12);
  Firebase().TrackSessionStart(7);
  Firebase().TrackEarnResourceEvent("Resource", "Coin", "Coin", "GamePlay", "4", -5, 120);
  // Two, not three: the event sent before the start-up is not delivered later. The size is
  // asserted first because the next lines index into the list.
  ASSERT_EQ(analytics->Events().size(), 2u);
  // The session number becomes part of the event name and is not sent as a parameter.
  EXPECT_EQ(analytics->Events()[0], (sdk::AnalyticsEvent{"session_start_7", {}}));
  EXPECT_EQ(analytics->Events()[1].name, "earn_resource");
  // The comparison covers order and type as well as value, which is why texts are spelled as
  // std::string and numbers as std::int64_t. The negative amount passes through with its sign.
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
  // Another event is needed here: the attribution id joins the user properties when an event goes
  // out after attribution has started.
  Firebase().TrackSessionStart(10);
  EXPECT_EQ(*analytics->userProperties.Find("appsflyer_id"), "sim-attribution-id");
}

TEST_F(FirebaseManagerTest, AFailedFetchIsTriedAgainUntilItSucceeds) {
  Start();
  // Differs from the start-up default of "0.0.1", so reading "1.0.0" at the end proves that
  // fetched data arrived.
  dir.Write("RemoteConfig.json", R"({"version_show_shop": "1.0.0"})");
  // Three failures and then a success make the four fetches expected below.
  remoteConfig->failingFetches = 3;
  records_test::PostRecorder fetched(std::string(NT::RemoteConfigFetchComplete));
  // Started without being awaited, so that the stepping below drives the retries. Their waits add
  // up to 1 + 2 + 4 = 7 s and have to fit into the step limit of 600.
  Firebase().FetchData().Forget();
  engine.StepUntil([&] { return Firebase().GetConfigSuccess(); }, 60 * 10);  // waits of 1, 2 and 4 s between
  EXPECT_TRUE(Firebase().GetConfigSuccess());
  EXPECT_EQ(remoteConfig->fetches, 4);
  // The failed rounds post nothing; completion is announced once, after the fetch that succeeds.
  EXPECT_EQ(fetched.plainPosts, 1);
  EXPECT_EQ(remoteConfig->GetValue("version_show_shop"), "1.0.0");
}

TEST_F(FirebaseManagerTest, WithoutAStartedBackendTheFetchDoesNothing) {
  // The await has to come back although no backend runs, and without entering the retry loop, as
  // the zero count shows.
  Await(Firebase().FetchData());
  EXPECT_EQ(remoteConfig->fetches, 0);
}

}  // namespace

namespace {
using sdk::AnalyticsEvent;
using Text = std::string;
using Int = std::int64_t;

// One facade call and the event it must record. The call is run twice, before and after the
// start-up, so it has to be repeatable; std::function lets plain lambdas and the closures made by
// flowArgs share one list.
struct EventCase {
  std::function<void(FirebaseManager&)> send;
  AnalyticsEvent expected;
};

// Every event the facade can send: its name, its parameters in order and their types.
std::vector<EventCase> EventCases() {
  // The three ad revenue events differ in name alone. The amount goes out twice, as "revenue" and
  // as "value", and 0.5 is exact in binary, so comparing for equality works.
  auto revenue = [](const char* name) {
    return AnalyticsEvent{name,
                          {{"revenue", 0.5}, {"value", 0.5}, {"currency", Text("USD")}, {"placement", Text("p")}}};
  };
  // The expected value is passed in because it is not the same for the three flows: given -50,
  // earning and spending report -50, while buying reports 50.
  auto flow = [](const char* name, Int value) {
    return AnalyticsEvent{name,
                          {{"item_category", Text("Resource")},
                           {"item_name", Text("Gem")},
                           {"item_id", Text("Gem")},
                           {"source", Text("Shop")},
                           {"source_id", Text("pack_1")},
                           {"value", value},
                           {"remaining_value", Int{-3}}}};
  };
  // Binds a member function and an amount into a call. Both are captured by copy, since the
  // returned closure outlives this lambda's own arguments. The remaining value -3 shows that a
  // negative rest is passed on unchanged.
  auto flowArgs = [](auto track, Int value) {
    return [track, value](FirebaseManager& f) { (f.*track)("Resource", "Gem", "Gem", "Shop", "pack_1", value, -3); };
  };
  // Some rows carry rules that are easy to break. The battle start number is joined to the name,
  // as in "battle_start_5", and a lost battle sends "win" as the text "0", not as a number. The
  // camping time is given as the float 1.5f and recorded as the double 1.5, a value exact in both.
  // "hero_0" comes last in the gacha event although its name sorts first. An upgrade type cast
  // from 3, which has no text, still sends its event, with an empty type. The limited offer goes
  // through a free function, so its row ignores the manager it is handed.
  return {
      {[](FirebaseManager& f) { f.TrackAdsImpression(0.5, "p"); }, revenue("ad_impression")},
      {[](FirebaseManager& f) { f.TrackInterstitialAdsImpression(0.5, "p"); }, revenue("ad_interstitial_impression")},
      {[](FirebaseManager& f) { f.TrackBannerAdsRevenue(0.5, "p"); }, revenue("ad_banner_impression")},
      {[](FirebaseManager& f) { f.TrackBattleStart(5); }, {"battle_start_5", {}}},
      {[](FirebaseManager& f) { f.TrackBattleEndEvent("campaign", "12", false, 40, 25, 300, 17); },
       {"battle_end",
        {{"battle_type", Text("campaign")},
         {"stage_id", Text("12")},
         {"win", Text("0")},
         {"play_time", Int{40}},
         {"boss_remaining_hp", Int{25}},
         {"food_spent", Int{300}},
         {"food_remaining", Int{17}}}}},
      {[](FirebaseManager& f) { f.TrackSessionStart(7); }, {"session_start_7", {}}},
      {flowArgs(&FirebaseManager::TrackEarnResourceEvent, -50), flow("earn_resource", -50)},
      {flowArgs(&FirebaseManager::TrackSpendResourceEvent, -50), flow("spend_resource", -50)},
      {flowArgs(&FirebaseManager::TrackBuyResourceEvent, -50), flow("buy_resource", 50)},
      {[](FirebaseManager& f) { f.TrackPurchaseClick("gem_pack"); },
       {"purchase_click", {{"product_id", Text("gem_pack")}}}},
      {[](FirebaseManager& f) { f.TrackNotificationClick("offline_24h", "push_notification"); },
       {"notification_click", {{"typeClick", Text("offline_24h")}, {"source", Text("push_notification")}}}},
      {[](FirebaseManager& f) { f.TrackNotificationReceive("local_8h", "push_notification"); },
       {"notification_receive", {{"typeClick", Text("local_8h")}, {"source", Text("push_notification")}}}},
      {[](FirebaseManager& f) { f.TrackAdsClick("t", "s"); },
       {"ads_click", {{"typeClick", Text("t")}, {"source", Text("s")}}}},
      {[](FirebaseManager& f) { f.TrackAdsReward("s", "gem", 9); },
       {"ads_reward", {{"source", Text("s")}, {"reward_type", Text("gem")}, {"reward_value", Int{9}}}}},
      {[](FirebaseManager& f) { f.TrackBuildingEvent("t", "b1", "Farm", 4); },
       {"building",
        {{"type", Text("t")},
         {"building_id", Text("b1")},
         {"building_name", Text("Farm")},
         {"building_level", Int{4}}}}},
      {[](FirebaseManager& f) { f.TrackCampingEvent("h", "l", "l1", 1.5f, 2); },
       {"camping",
        {{"team_hero", Text("h")},
         {"location", Text("l")},
         {"location_id", Text("l1")},
         {"time_lapse", 1.5},
         {"bonus_reward", Int{2}}}}},
      {[](FirebaseManager& f) { f.TrackDiedEvent("h", "l", "l1"); },
       {"died", {{"team_hero", Text("h")}, {"location", Text("l")}, {"location_id", Text("l1")}}}},
      {[](FirebaseManager& f) { f.TrackDungeonStartEvent("4101", "h", 3); },
       {"dungeon_start", {{"dungeon_id", Text("4101")}, {"team_hero", Text("h")}, {"battle_id", Int{3}}}}},
      {[](FirebaseManager& f) { f.TrackGachaEvent(100, "a", "b", "c", 2, 30, "z"); },
       {"gacha",
        {{"total_spend", Int{100}},
         {"hero_1", Text("a")},
         {"hero_2", Text("b")},
         {"hero_3", Text("c")},
         {"gacha_level", Int{2}},
         {"gacha_exp", Int{30}},
         {"hero_0", Text("z")}}}},
      {[](FirebaseManager& f) { f.TrackHeroUpgradeEvent("h1", 8); },
       {"upgrade", {{"hero_id", Text("h1")}, {"hero_level", Int{8}}}}},
      {[](FirebaseManager& f) { f.TrackLevelUpEvent(11); }, {"level_up", {{"current_level", Int{11}}}}},
      {[](FirebaseManager& f) { f.TrackLevelLocationEntry("x"); },
       {"location_entry", {{"current_location", Text("x")}}}},
      {[](FirebaseManager& f) { f.TrackMissionCompleted(6, "h"); },
       {"mission_completed", {{"mission_id", Int{6}}, {"team_hero", Text("h")}}}},
      {[](FirebaseManager& f) { f.TrackOpenChest("Resource", "Coin", 70, 1); },
       {"open_chest",
        {{"item_category", Text("Resource")},
         {"item_name", Text("Coin")},
         {"value", Int{70}},
         {"bonus_reward", Int{1}}}}},
      {[](FirebaseManager& f) { f.TrackSkillTreeUpgradeEvent(FirebasePlayerUpgradeType::LevelUp); },
       {"player_upgrade", {{"type", Text("level_up")}}}},
      {[](FirebaseManager& f) { f.TrackSkillTreeUpgradeEvent(FirebasePlayerUpgradeType::SkillTreeBranch1); },
       {"player_upgrade", {{"type", Text("skill_tree_gold")}}}},
      {[](FirebaseManager& f) { f.TrackSkillTreeUpgradeEvent(FirebasePlayerUpgradeType::SkillTreeBranch2); },
       {"player_upgrade", {{"type", Text("skill_tree_gem")}}}},
      {[](FirebaseManager& f) { f.TrackSkillTreeUpgradeEvent(static_cast<FirebasePlayerUpgradeType>(3)); },
       {"player_upgrade", {{"type", Text("")}}}},
      {[](FirebaseManager& f) { f.TrackTeleportEvent("a", "b"); },
       {"teleport", {{"source_location", Text("a")}, {"target_location", Text("b")}}}},
      {[](FirebaseManager& f) { f.TrackTutorialEvent("s", "ss", 2, 0.25); },
       {"tutorial", {{"step", Text("s")}, {"substep", Text("ss")}, {"order", Int{2}}, {"time_lapse", 0.25}}}},
      {[](FirebaseManager& f) { f.TrackingPurchaseData("t-1", "gem_pack"); },
       {"purchase_log", {{"transaction_id", Text("t-1")}, {"product_id", Text("gem_pack")}}}},
      {[](FirebaseManager&) { FirebaseShowLimitedOfferEvent("offer_3"); },
       {"show_limited_offer", {{"limited_offer_id", Text("offer_3")}}}},
      {[](FirebaseManager& f) { f.TrackEvent("anything"); }, {"anything", {}}},
  };
}

TEST_F(FirebaseManagerTest, EveryEventGoesOutWithItsNameAndTypedParametersInOrderOnlyAfterTheStartUp) {
  auto cases = EventCases();
  for (const EventCase& c : cases) c.send(Firebase());
  EXPECT_TRUE(analytics->Events().empty());  // before the start-up: dropped, not queued
  Start();
  for (const EventCase& c : cases) c.send(Firebase());
  // Stops the test on a wrong count, as the loop below reads the recorded events by index. The
  // count also shows that the events of the first pass did not turn up late.
  ASSERT_EQ(analytics->Events().size(), cases.size());
  // The printed index names the row of the table that failed.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(analytics->Events()[i], cases[i].expected) << i;
}

TEST_F(FirebaseManagerTest, RemoteValuesReadAsTextWithTheirDefaults) {
  EXPECT_EQ(Firebase().GetValueAsString("version_show_shop"), "");  // no backend yet
  Start();
  EXPECT_EQ(Firebase().GetValueAsString("version_show_shop"), "0.0.1");
  // A key without a default reads as empty text too, the same answer as before the start-up.
  EXPECT_EQ(Firebase().GetValueAsString("grow_pack"), "");
  dir.Write("RemoteConfig.json", R"({"interstitial": {"enable": true}})");
  Await(Firebase().FetchData());
  // An object comes back as compact JSON text: the space written after the colon in the file is
  // gone. A reader gets text here and has to parse it.
  EXPECT_EQ(Firebase().GetValueAsString("interstitial"), R"({"enable":true})");
}

}  // namespace
