/*
 * Runs the loading screen from the first frame to the home screen and checks which steps happen,
 * in which order, on a first visit, a later visit and after a failure. The fixture registers fake
 * services before it builds the root, and these journal each call by name, so a test compares the
 * journal with the expected sequence. ReachHome drives the engine until the home screen is
 * current; tests that need a second visit show the loading screen again and call it once more.
 */
#include <gtest/gtest.h>

#include "core/Data/DataPersistenceManager.h"
#include "core/Data/Player.h"
#include "core/Data/RecordTestSupport.h"
#include "core/Persistence/FakeOnlineServices.h"
#include "core/Persistence/PersistenceFixture.h"
#include "core/Scenes/TopScene.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/content/ContentLoader.h"
#include "engine/device/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "rules/GameData/ConfigDataManager.h"
#include "rules/GameData/TimelineConfig.h"
#include "sdk/Sdk.h"
#include "startup/LoadDataScene.h"
#include "startup/RootScene.h"

namespace {

// Stands in for the home screen and counts how often it is shown, which tells a second arrival
// from the first.
class HomeProbe : public engine::Controller {
 public:
  int shows = 0;

 protected:
  void OnShow() override { ++shows; }
};

// The first scene as the host builds it: the root stack manager with a bare home screen, and the persistence
// manager; the online services are fakes that journal their calls.
class StartupTest : public PersistenceTest {
 protected:
  StartupTest() {
    engine::DeviceClock::Current().SetFake(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1));
    engine::Application::Current().version = "1.2.3";
    OnlineServices::Register(online);
    sdk::Sdk::Current().Set<sdk::ISocialSdk>(social);
    // The tables are looked up at the moment of the call, because by the time the home screen is
    // reached they are loaded whatever the order was. The flag stays false if the tracking call
    // comes before the tables.
    online->onCall = [this](const std::string& call) {
      if (call == "MktTrackingInit")
        tablesLoadedAtSdkStart = ConfigDataManager::Instance()->GetData<TimelineConfig>() != nullptr;
    };
    root = engine::GameObject::Create("RootScene")->AddComponent<RootScene>();
    root->Register("HomeScene", [](engine::GameObject& r) { return r.AddComponent<HomeProbe>(); });
    engine::GameObject::Create("DataPersistenceManager")->AddComponent<DataPersistenceManager>();
  }

  // Gives up after 1800 steps and returns false, so a start-up that hangs fails the test instead
  // of blocking it.
  bool ReachHome() {
    return engine.StepUntil([&] { return root->CurrentScreenName() == "HomeScene"; }, 60 * 30);
  }
  LoadDataScene* Loading() const { return root->Find<LoadDataScene>("LoadDataScene"); }

  std::shared_ptr<FakeOnlineServices> online = std::make_shared<FakeOnlineServices>();
  std::shared_ptr<sdk::SimSocialSdk> social = std::make_shared<sdk::SimSocialSdk>();
  bool tablesLoadedAtSdkStart = false;
  RootScene* root = nullptr;
};

TEST_F(StartupTest, FirstLaunchRunsEveryStepInOrderAndReachesHome) {
  // One step is enough to open the loading screen and apply the device settings, so these are
  // checked before the rest of the start-up has run.
  engine.Step();
  EXPECT_EQ(root->CurrentMenuName(), "TopScene");
  EXPECT_EQ(root->CurrentScreenName(), "LoadDataScene");
  auto& app = engine::Application::Current();
  EXPECT_EQ(app.sleepTimeout, engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(app.targetFrameRate, 60);
  EXPECT_EQ(app.vSyncCount, 0);
  EXPECT_FALSE(app.backButtonLeavesApp);
  EXPECT_EQ(app.qualityLevel, 1);
  EXPECT_EQ(Loading()->version->text, "1.2.3");

  ASSERT_TRUE(ReachHome());
  EXPECT_TRUE(tablesLoadedAtSdkStart);
  // The game's own figures are in place for the home screen's bases.
  EXPECT_TRUE(engine::ContentLoader::Current().HasTemplate(std::to_string(Player::CurrentUser().GetEnemyBaseId())));
  // Nothing listens on the server-clock endpoint: the network check fails and start-up goes on.
  EXPECT_EQ(online->calls, (std::vector<std::string>{"MktTrackingInit", "InitializeMediationAsync",
                                                     "InitializePurchasing", "InitAsync", "FetchData", "LoginGuest"}));
  EXPECT_TRUE(Loading()->IsInit());
  EXPECT_EQ(social->appActivations, 1);
  EXPECT_TRUE(social->advertiserTracking);
  EXPECT_TRUE(social->dataProcessingOptions.empty());
  EXPECT_TRUE(SaveExists("UserInfo"));
  EXPECT_TRUE(SaveExists("UserInfoEvent"));
  EXPECT_EQ(root->ScreenStack(), std::vector<std::string>{"HomeScene"});
  EXPECT_EQ(root->Find<engine::Controller>("TopScene")->root()->GetComponentInChildren<engine::Canvas>()->sortingOrder,
            TopScene::SortingOrder);
}

TEST_F(StartupTest, ALaterVisitRunsOnlyThePerVisitSteps) {
  ASSERT_TRUE(ReachHome());
  engine.StepFrames(3);
  // Empties the journal so that the comparison below sees the second visit alone.
  online->calls.clear();
  // 77 goes to the file and 1 stays in memory. Reading 77 after the visit shows that the records
  // were loaded again; 1 would mean the old ones were kept.
  Player::CurrentUser().SetResource(ResourceID::Gem, 77);
  DataPersistenceManager::Instance()->ForceSaveGameData();
  Player::CurrentUser().SetResource(ResourceID::Gem, 1);  // the reload reads the file

  root->ShowScreen("LoadDataScene");
  ASSERT_TRUE(ReachHome());
  // The tracking, mediation and purchasing calls are missing here because they belong to the first
  // visit. The 2 in the session call agrees with LoginCount below.
  EXPECT_EQ(online->calls, (std::vector<std::string>{"InitAsync", "FetchData", "LoginGuest", "TrackSessionStart 2"}));
  EXPECT_EQ(Player::CurrentUser().GetResource(ResourceID::Gem), 77);
  EXPECT_EQ(Player::CurrentUser().LoginCount, 2);
  EXPECT_EQ(root->Find<HomeProbe>("HomeScene")->shows, 2);
  EXPECT_EQ(social->appActivations, 1);
}

TEST_F(StartupTest, AFailedFirstVisitStartsOverOnTheNextVisit) {
  // Set before the first step, so the very first visit fails at its second service call.
  // Purchasing comes after it and is therefore not reached.
  online->failing = "InitializeMediationAsync";
  // The loading screen does not exist until the engine has stepped, hence the null test before
  // asking for its start-up task.
  engine.StepUntil([&] { return Loading() && Loading()->CurrentStartup().IsCompleted(); }, 60 * 30);
  EXPECT_THROW(Loading()->CurrentStartup().Result(), std::runtime_error);
  EXPECT_EQ(root->CurrentScreenName(), "LoadDataScene");
  EXPECT_FALSE(Loading()->IsInit());
  EXPECT_EQ(online->Count("InitializePurchasing"), 0);

  online->failing.clear();
  root->ShowScreen("LoadDataScene");
  ASSERT_TRUE(ReachHome());
  // The first-visit steps are repeated from the beginning, including the tracking call that had
  // succeeded: 2 calls there, but 1 for purchasing, which the failed visit did not reach.
  EXPECT_EQ(online->Count("MktTrackingInit"), 2);
  EXPECT_EQ(online->Count("InitializePurchasing"), 1);
}

TEST_F(StartupTest, ASocialSdkThatNeverStartsDoesNotHoldTheStartUp) {
  // The SDK's start never completes, and the home screen is still reached. The activation stays at
  // 0 because it depends on that completion.
  social->completes = false;
  ASSERT_TRUE(ReachHome());
  EXPECT_EQ(social->appActivations, 0);
}

TEST_F(StartupTest, InitGameOpensTheFirstScreensOnce) {
  ASSERT_TRUE(ReachHome());
  // The root has opened its first screens by now, so this further call must leave both the current
  // screen and the stack as they are.
  root->InitGame();
  EXPECT_EQ(root->CurrentScreenName(), "HomeScene");
  EXPECT_EQ(root->ScreenStack(), std::vector<std::string>{"HomeScene"});
}

TEST_F(StartupTest, ResumingPostsTheDevicePauseEventAndQuittingLogsTheRunTime) {
  engine.Step();
  records_test::PostRecorder pauses(std::string(NT::UpdateDevicePause));
  auto& app = engine::Application::Current();
  // Going into the pause posts nothing; the event belongs to the way back, so the count moves from
  // 0 to 1 on the second call.
  app.RaisePause(true);
  EXPECT_EQ(pauses.plainPosts, 0);
  app.RaisePause(false);
  EXPECT_EQ(pauses.plainPosts, 1);
  EXPECT_TRUE(pauses.posts.empty());
  // The text is matched up to the run time, which differs from run to run.
  app.RaiseQuit();
  EXPECT_TRUE(log.Contains("Application ending after "));
}

}  // namespace
