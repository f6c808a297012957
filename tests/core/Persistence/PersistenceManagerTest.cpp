/*
 * Checks the persistence manager's life cycle: start-up, the periodic autosave, saves on pause and
 * quit, and recovery from failures. Tests change the records in memory, step the engine or raise
 * an application event, and then decrypt the device file to see what was really written. Frame
 * counts matter, since one autosave tick falls due after 60 frames of the default length. A
 * relaunch is played by destroying the manager, stepping a frame and initializing a new one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Persistence/ManagerFixture.h"
#include "engine/device/Application.h"

namespace {

constexpr float Dt = engine::Engine::kDefaultDelta;
constexpr int FramesPerTick = 60;

TEST_F(ManagerTest, FirstLaunchWritesBothNewRecordsBeforeTheFirstTick) {
  // Initialize returns once start-up is complete, so the files checked below come from the
  // start-up and not from an autosave tick.
  Initialize();
  EXPECT_TRUE(log.Contains("DataPersistence Init"));
  ASSERT_TRUE(SaveExists("UserInfo"));
  ASSERT_TRUE(SaveExists("UserInfoEvent"));
  EXPECT_EQ(SaveText("UserInfo").find('\n'), std::string::npos);
  EXPECT_EQ(RijndaelCryptoAlgorithm::Decrypt(SaveText("UserInfoEvent")),
            JsonService::Instance().Serialize(Player::CurrentUserEvent()));
  EXPECT_FALSE(User().CurrentUnits.empty());  // a new player
  // Signed in as a guest: the first login, which sends no session event.
  EXPECT_EQ(User().LoginCount, 1);
  EXPECT_EQ(User().GuestPlayerId, "guest-1");
  // Comparing the whole list fixes the order of the online calls and also shows that no session
  // event was sent.
  EXPECT_EQ(online->calls, (std::vector<std::string>{"InitAsync", "FetchData", "LoginGuest"}));
}

TEST_F(ManagerTest, ASecondLaunchLoadsTheFiles) {
  Initialize();
  User().AddResource(ResourceID::Coin, 250, false);
  manager->ForceSaveGameData();
  engine::Destroy(manager->gameObject());
  engine.Step(Dt);
  // With the record in memory dropped, the 250 coins below can come from the file alone.
  Player::Instance().userInfo.reset();

  manager = engine::GameObject::Create("DataPersistenceManager")->AddComponent<DataPersistenceManager>();
  Initialize();
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 250);
  EXPECT_EQ(User().LoginCount, 2);
  EXPECT_EQ(online->Count("TrackSessionStart 2"), 1);
}

TEST_F(ManagerTest, SessionEventsGoOutOnlyAtTheMilestoneLoginCounts) {
  Initialize();
  online->calls.clear();
  for (int count = 1; count <= 12; ++count) {
    // LoginStartTracking adds one login before it decides, so the counter starts one below the
    // number under test. Of the counts 1 to 12, five send an event.
    User().LoginCount = count - 1;
    manager->LoginStartTracking();
    EXPECT_EQ(User().LoginCount, count);
  }
  EXPECT_EQ(online->calls,
            (std::vector<std::string>{"TrackSessionStart 2", "TrackSessionStart 3", "TrackSessionStart 5",
                                      "TrackSessionStart 7", "TrackSessionStart 10"}));
}

TEST_F(ManagerTest, AStoredGuestIdIsNeverReplaced) {
  Initialize();
  // The backend now answers with another id, but the one already in the record has to win, since
  // it identifies the player.
  online->signIn.PlayerId = "guest-2";
  manager->InitManager().Result();
  EXPECT_EQ(User().GuestPlayerId, "guest-1");

  online->signIn = FirebaseSignInResult{1, "", ""};  // a failed sign-in still counts the login
  int before = User().LoginCount;
  manager->InitManager().Result();
  EXPECT_EQ(User().LoginCount, before + 1);
}

TEST_F(ManagerTest, FiveTicksGiveOneOnlineTimeStepAndFiveSaves) {
  Initialize();
  std::int64_t online0 = User().Tracking.OnlineTime;
  User().SetResource(ResourceID::Gem, 1);
  // Lines the test up with the autosave: it steps until the first tick has written Gem 1, at most
  // 60 frames. From there each pass is 59 frames without a save and one frame with it.
  ASSERT_TRUE(engine.StepUntil([&] { return FileUser().GetResource(ResourceID::Gem) == 1; }, FramesPerTick, Dt));
  for (int tick = 2; tick <= 10; ++tick) {
    User().SetResource(ResourceID::Gem, tick);
    engine.StepFrames(FramesPerTick - 1, Dt);
    EXPECT_EQ(FileUser().GetResource(ResourceID::Gem), tick - 1) << "saved before tick " << tick;
    EXPECT_EQ(User().Tracking.OnlineTime, online0 + 5 * ((tick - 1) / 5)) << "before tick " << tick;
    engine.Step(Dt);
    EXPECT_EQ(FileUser().GetResource(ResourceID::Gem), tick) << "tick " << tick;
    // Integer division gives the steps: ticks 2 to 4 add 0, ticks 5 to 9 have added 5, and tick 10
    // brings it to 10. Time is therefore counted in blocks of five ticks.
    EXPECT_EQ(User().Tracking.OnlineTime, online0 + 5 * (tick / 5)) << "tick " << tick;
  }
}

// The autosave writes a record only when a saved field changed, and sees a change whichever way the game makes it:
// a setter, a direct write to a member, to a nested record, to a map entry's member, to a list, through a
// pass-through map, the bound id, a float's sign alone, a date, the event record.
TEST_F(ManagerTest, EveryWayOfChangingARecordReachesTheNextSave) {
  Initialize();
  using Change = std::function<void(UserInfo&, UserInfoEvent&)>;
  // The order matters, as the changes pile up on the same record: the "map entry's member" case
  // needs rune 3 from the case before it, and the sign case needs the 0.0 set just before.
  const std::vector<std::pair<const char*, Change>> changes{
      {"setter", [](UserInfo& u, UserInfoEvent&) { u.AddResource(ResourceID::Food, 1, true); }},
      {"member", [](UserInfo& u, UserInfoEvent&) { u.BattleCount += 1; }},
      {"nested record", [](UserInfo& u, UserInfoEvent&) { u.Tracking.OnlineTime += 1; }},
      {"new map entry", [](UserInfo& u, UserInfoEvent&) { u.CurrentRunes.Set(3, RuneData(1, 0)); }},
      {"map entry's member", [](UserInfo& u, UserInfoEvent&) { u.CurrentRunes.Find(3)->level += 1; }},
      {"list", [](UserInfo& u, UserInfoEvent&) { u.ListQuestDaily.push_back(7); }},
      {"pass-through map", [](UserInfo& u, UserInfoEvent&) { u.FlashSaleSaveData().Set(99, FlashSaleData{}); }},
      {"bound id", [](UserInfo& u, UserInfoEvent&) { u.BindingPlayerId = "acc-1"; }},
      {"float", [](UserInfo& u, UserInfoEvent&) { u.IAPBonus.Set(StatType::Hp, 0.0f); }},
      {"float's sign", [](UserInfo& u, UserInfoEvent&) { u.IAPBonus.Set(StatType::Hp, -0.0f); }},
      {"date", [](UserInfo& u, UserInfoEvent&) { u.dateShowRate = u.dateShowRate.AddSeconds(1); }},
      {"event record", [](UserInfo&, UserInfoEvent& e) { e.CurrentTimeLine += 1; }},
  };
  for (const auto& [what, change] : changes) {
    const std::string userBefore = RijndaelCryptoAlgorithm::Decrypt(SaveText("UserInfo"));
    const std::string eventBefore = RijndaelCryptoAlgorithm::Decrypt(SaveText("UserInfoEvent"));
    change(User(), Player::CurrentUserEvent());
    manager->ForceSaveGameData();
    const std::string user = RijndaelCryptoAlgorithm::Decrypt(SaveText("UserInfo"));
    const std::string event = RijndaelCryptoAlgorithm::Decrypt(SaveText("UserInfoEvent"));
    EXPECT_EQ(user, JsonService::Instance().Serialize(User())) << what;
    EXPECT_EQ(event, JsonService::Instance().Serialize(Player::CurrentUserEvent())) << what;
    // Guards the two checks above: if a change did not alter the text, they would pass even with
    // no save made.
    EXPECT_TRUE(user != userBefore || event != eventBefore) << what << ": the change changes the text";
  }
  // Unchanged records are not written again.
  const auto stamp = std::filesystem::last_write_time(dir / "Save/UserInfo.kx");
  // Moving the file time back an hour makes a rewrite visible even where the file system's clock
  // is coarse.
  std::filesystem::last_write_time(dir / "Save/UserInfo.kx", stamp - std::chrono::hours(1));
  manager->ForceSaveGameData();
  EXPECT_EQ(std::filesystem::last_write_time(dir / "Save/UserInfo.kx"), stamp - std::chrono::hours(1));
}

TEST_F(ManagerTest, TheTickRunsInRealTime) {
  Initialize();
  // At time scale 0 game time stands still, so a tick counted in scaled time would not come and
  // the Gem value would not reach the file.
  engine::Time::SetTimeScale(0);
  User().SetResource(ResourceID::Gem, 3);
  engine.StepFrames(FramesPerTick, Dt);
  EXPECT_EQ(FileUser().GetResource(ResourceID::Gem), 3);
}

TEST_F(ManagerTest, AFailingTickIsLoggedAndTheNextOneSaves) {
  Initialize();
  std::filesystem::remove(dir / "Save/UserInfo.kx");
  // A folder with content now stands where the file belongs, so writing the main record fails.
  std::filesystem::create_directories(dir / "Save/UserInfo.kx/blocked");
  User().SetResource(ResourceID::Gem, 8);
  Player::CurrentUserEvent().CurPlayerAgeIndex = 2;
  engine.StepFrames(FramesPerTick, Dt);
  // One exception for the whole tick: the failure is logged once and does not leave the autosave
  // loop.
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
  // The other record is saved although the first one failed.
  EXPECT_NE(RijndaelCryptoAlgorithm::Decrypt(SaveText("UserInfoEvent")).find("\"3\":2"), std::string::npos);

  // Gem is not changed again before the next tick. The record is therefore written only if the
  // failed attempt was not remembered as saved, since unchanged records are skipped.
  std::filesystem::remove_all(dir / "Save/UserInfo.kx");
  engine.StepFrames(FramesPerTick, Dt);
  EXPECT_EQ(FileUser().GetResource(ResourceID::Gem), 8);  // same text as the failed write, written now
}

TEST_F(ManagerTest, PauseSavesResumeDoesNotAndQuitSavesOnce) {
  Initialize();
  auto& app = engine::Application::Current();
  User().SetResource(ResourceID::Gem, 1);
  app.RaisePause(true);
  EXPECT_EQ(FileUser().GetResource(ResourceID::Gem), 1);
  // Stays unsaved through the resume and reaches the file with the quit, which tells the two
  // events apart.
  User().SetResource(ResourceID::Gem, 2);
  app.RaisePause(false);
  EXPECT_EQ(FileUser().GetResource(ResourceID::Gem), 1);
  app.RaiseQuit();
  EXPECT_EQ(FileUser().GetResource(ResourceID::Gem), 2);
  // Changed after the quit save, so the file has to keep 2 whatever pause or quit follows.
  User().SetResource(ResourceID::Gem, 3);
  app.RaisePause(true);  // reported while quitting
  app.RaiseQuit();
  EXPECT_EQ(FileUser().GetResource(ResourceID::Gem), 2);
}

TEST_F(ManagerTest, ARepeatedStartUpReloadsTheFilesButKeepsOneAutosaveLoop) {
  Initialize();
  User().AddResource(ResourceID::Coin, 40, false);
  manager->ForceSaveGameData();
  User().AddResource(ResourceID::Coin, 1000, false);  // not saved: the reload reads the file
  Initialize();
  // The reload discards the unsaved 1000 coins; keeping the record in memory would give 1040.
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 40);
  EXPECT_EQ(online->Count("InitAsync"), 2);
  std::int64_t before = User().Tracking.OnlineTime;
  engine.StepFrames(5 * FramesPerTick, Dt);
  // Five ticks of one loop add 5. A second loop started by the repeated start-up would bring this
  // to 10.
  EXPECT_EQ(User().Tracking.OnlineTime, before + 5);
}

TEST_F(ManagerTest, AnUnreadableSaveBecomesANewPlayerAndIsKept) {
  dir.Write("Save/UserInfo.kx", "definitely not a save");
  Initialize();
  EXPECT_EQ(dir.Read("Save/UserInfo.kx.1.corrupt"), "definitely not a save");
  // A login count of 1 marks a new player, and the file in the save's place decrypts and parses
  // again.
  EXPECT_EQ(User().LoginCount, 1);
  EXPECT_NO_THROW(FileUser());
}

TEST_F(ManagerTest, ABackendStartUpFailureLeavesRecordsAndAutosaveRunning) {
  online->initFails = true;
  // The fixture's Initialize asks the task for its result, which would rethrow, so coming back
  // from here shows that the manager handled the failure itself.
  Initialize();
  EXPECT_EQ(User().LoginCount, 0);  // no sign-in, no login count
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "backend start-up failed"));
  User().SetResource(ResourceID::Gem, 5);
  engine.StepFrames(FramesPerTick, Dt);
  EXPECT_EQ(FileUser().GetResource(ResourceID::Gem), 5);
}

TEST_F(ManagerTest, OnlyTheFirstManagerStays) {
  // The handle turns false once its object is gone, so it can still be tested after the step in
  // which the newer manager is destroyed; a plain pointer would dangle.
  engine::Handle<DataPersistenceManager> second =
      engine::GameObject::Create("Another")->AddComponent<DataPersistenceManager>();
  engine.Step(Dt);
  EXPECT_FALSE(second);
  EXPECT_EQ(DataPersistenceManager::Instance(), manager);
  EXPECT_TRUE(log.Contains("Found more than one Data Persistence Manager in the scene. Destroying the newest one."));
  EXPECT_TRUE(manager->gameObject()->keepAcrossScreens);
}

}  // namespace
