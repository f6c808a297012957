/*
 * Runs the backend start-up facade against simulated services: the version gate, remote values,
 * the fetch's retry chain, event handlers and the crash log. Most remote-config tests write the
 * server's answer to a file, start the facade, fetch, and then read values, stored preferences or
 * panels in the scene. A minimum version is stored in the preferences only when the app meets it,
 * and the local gate later reads that stored value. Retry tests count fetches while stepping
 * simulated seconds, so their numbers depend on 60 frames making a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "services/Config/VersionService.h"
#include "services/ServicesFixture.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

constexpr const char* LowestVersion = "game_lowest_version";

class BackendStartupTest : public ServicesTest {
 protected:
  BackendStartupTest() {
    // The panel's own widgets are not this facade's concern: any object under the key stands for it.
    engine::ContentLoader::Current().RegisterTemplate("UpdateVersion", [](engine::GameObject&) {});
  }
  FirebaseManager& Firebase() { return *FirebaseManager::Instance(); }
  void Start() { Await(Firebase().InitAsync()); }
  // Changes what the next fetch returns; values already fetched stay as they are. The version is
  // pasted into the JSON without escaping, so it must not contain quotes or backslashes.
  void ServerLowest(const std::string& version) {
    dir.Write("RemoteConfig.json", R"({"game_lowest_version": ")" + version + R"("})");
  }
  // Looks at root objects only, so a panel placed under a parent would not be counted.
  int Panels() {
    int count = 0;
    for (engine::GameObject* object : engine.scene().RootObjects())
      if (object->name == "UpdateVersion") ++count;
    return count;
  }
  void StepSeconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, where truncation alone could lose
    // one to floating-point error.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step();
  }
};

TEST_F(BackendStartupTest, VersionGateAgainstTheFetchedMinimumStoresOnlyAVersionItMeets) {
  struct Case {
    std::string app, server;
    bool canUpdateLater;
    std::string stored;  // afterwards under "game_lowest_version"
  };
  Start();
  // Parts compare as numbers, not text: 1.10 meets a minimum of 1.9, while 1.9 fails one of 1.10.
  // The shorter 1.4 meets 1.4.2. If either side is empty or not numeric, the player may continue
  // and nothing is stored.
  for (const Case& c : std::vector<Case>{{"1.9.3", "2.0.0", false, ""},
                                         {"2.0.0", "2.0.0", true, "2.0.0"},
                                         {"1.4", "1.4.2", true, "1.4.2"},
                                         {"1.10", "1.9", true, "1.9"},
                                         {"1.9", "1.10", false, ""},
                                         {"1.0.0", "a.b", true, ""},
                                         {"1.0.0", "", true, ""},
                                         {"", "1.0.0", true, ""}}) {
    // Removes the minimum stored by the previous case, which would otherwise show up in cases that
    // expect an empty value.
    engine::PlayerPrefs::DeleteAll();
    engine::Application::Current().version = c.app;
    ServerLowest(c.server);
    Await(Firebase().FetchData());
    EXPECT_EQ(VersionService::IsCanUpdateLater(), c.canUpdateLater) << c.app << " vs " << c.server;
    EXPECT_EQ(engine::PlayerPrefs::GetString(LowestVersion), c.stored) << c.app << " vs " << c.server;
  }
}

TEST_F(BackendStartupTest, TheLocalGateReadsTheLastMinimumMet) {
  engine::Application::Current().version = "1.9.3";
  EXPECT_TRUE(VersionService::IsCanUpdateLaterLocal());  // nothing stored
  engine::PlayerPrefs::SetString(LowestVersion, "2.0.0");
  EXPECT_FALSE(VersionService::IsCanUpdateLaterLocal());
  engine::PlayerPrefs::SetString(LowestVersion, "1.9");
  EXPECT_TRUE(VersionService::IsCanUpdateLaterLocal());
  // A stored text that is not a version does not block the player.
  engine::PlayerPrefs::SetString(LowestVersion, "x");
  EXPECT_TRUE(VersionService::IsCanUpdateLaterLocal());
  // Before any fetch succeeded the gate falls back to the stored value.
  engine::PlayerPrefs::SetString(LowestVersion, "2.0.0");
  Await(Firebase().CheckVersion());
  // 1.9.3 is below the stored 2.0.0, so the gate opened its panel without any fetched value.
  EXPECT_EQ(Panels(), 1);
}

TEST_F(BackendStartupTest, AFetchedMinimumAboveThisVersionPutsOnePanelAtTheRootKeptAcrossScreens) {
  engine::Application::Current().version = "1.9.3";
  ServerLowest("2.0.0");
  Start();
  Await(Firebase().FetchData());
  engine.Step();
  engine.Step();  // the gate loads its template on the next frame
  // ASSERT stops the test here if there is no panel, because the pointer found next is
  // dereferenced.
  ASSERT_EQ(Panels(), 1);
  engine::GameObject* panel = engine.scene().Find("UpdateVersion");
  EXPECT_TRUE(panel->keepAcrossScreens);
  EXPECT_EQ(panel->transform()->parent(), nullptr);
  // A second start-up run fetches and checks again: still one panel.
  Start();
  Await(Firebase().FetchData());
  engine.Step();
  engine.Step();
  EXPECT_EQ(Panels(), 1);
  // The app did not meet 2.0.0, so neither run stored it.
  EXPECT_EQ(engine::PlayerPrefs::GetString(LowestVersion), "");

  engine::Application::Current().version = "2.0.0";
  // The old panel is removed first, so a count of 0 below means that the gate added no new one.
  engine::Destroy(panel);
  Await(Firebase().FetchData());
  engine.Step();
  engine.Step();
  EXPECT_EQ(Panels(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString(LowestVersion), "2.0.0");
}

TEST_F(BackendStartupTest, RemoteValuesReadAsNumbersAndSwitches) {
  // Covers the readings checked below: a number counts only if the whole text is one, so 4x gives
  // 0, just like a missing key. Switches accept TRUE in capitals, on, and a JSON true without
  // quotes.
  dir.Write("RemoteConfig.json", R"({"a": "42", "b": "-7", "c": "4x", "d": "TRUE", "e": "0", "f": "on", "g": true})");
  Start();
  Await(Firebase().FetchData());
  EXPECT_EQ(Firebase().GetValueAsLong("a"), 42);
  EXPECT_EQ(Firebase().GetValueAsLong("b"), -7);
  EXPECT_EQ(Firebase().GetValueAsLong("c"), 0);
  EXPECT_EQ(Firebase().GetValueAsLong("missing"), 0);
  EXPECT_TRUE(Firebase().GetValueAsBool("d"));
  EXPECT_FALSE(Firebase().GetValueAsBool("e"));
  EXPECT_TRUE(Firebase().GetValueAsBool("f"));
  EXPECT_TRUE(Firebase().GetValueAsBool("g"));
  EXPECT_TRUE(Firebase().GetValueAsBool("gift_code_enabled"));  // the default
  EXPECT_FALSE(Firebase().GetValueAsBool("fake_rate_enabled"));
}

TEST_F(BackendStartupTest, OfflineTheFetchBacksOffAndALaterAnswerApplies) {
  Start();
  // Far more failures than the test can use up, so every fetch fails until this is set back to 0.
  remoteConfig->failingFetches = 1'000'000;
  // Not awaited, because the call keeps retrying for as long as the fetches fail.
  Firebase().FetchData().Forget();
  StepSeconds(300);
  // Waits of 1, 2, 4 ... 64 s: about ten attempts in five minutes, not one a frame.
  EXPECT_GE(remoteConfig->fetches, 8);
  // With the wait capped at 64 s, attempts fall near 0, 1, 3, 7, 15, 31, 63, 127, 191 and 255 s,
  // ten in all; the bounds leave a little room for frame timing.
  EXPECT_LE(remoteConfig->fetches, 11);
  EXPECT_FALSE(Firebase().GetConfigSuccess());
  remoteConfig->failingFetches = 0;
  ServerLowest("0.0.5");
  // One second more than the longest wait, so the pending retry is sure to come due.
  StepSeconds(65);
  EXPECT_TRUE(Firebase().GetConfigSuccess());
  EXPECT_EQ(Firebase().GetValueAsString(LowestVersion), "0.0.5");
  int fetches = remoteConfig->fetches;
  StepSeconds(200);
  EXPECT_EQ(remoteConfig->fetches, fetches);  // a success ends the chain
}

TEST_F(BackendStartupTest, ANewStartUpRunCutsAPendingWaitShortInsteadOfAddingAChain) {
  Start();
  remoteConfig->failingFetches = 1'000'000;
  Firebase().FetchData().Forget();
  StepSeconds(10);  // attempts at 0, 1, 3, 7 s; the next waits until 15 s
  ASSERT_EQ(remoteConfig->fetches, 4);
  Start();
  Firebase().FetchData().Forget();  // the next run's fetch: at once, the old wait dropped
  engine.Step();
  EXPECT_EQ(remoteConfig->fetches, 5);
  // The new run fetched at about 10 s, so its retries fall near 11 and 13 s and raise the count
  // from 5 to 7. A surviving old chain would have added another at 15 s.
  StepSeconds(5);  // one chain from 1 s again: 1 and then 2 s later
  EXPECT_EQ(remoteConfig->fetches, 7);
  remoteConfig->failingFetches = 0;
  // The next wait is 4 s and ends near 17 s, inside this span; that fetch is the eighth and
  // succeeds.
  StepSeconds(4);
  EXPECT_EQ(remoteConfig->fetches, 8);
  EXPECT_TRUE(Firebase().GetConfigSuccess());
  // An attempt in flight is left to finish; a call meanwhile adds none.
  Firebase().FetchData().Forget();
  Firebase().FetchData().Forget();
  StepSeconds(1);
  // Two calls raised the count by one only, from 8 to 9.
  EXPECT_EQ(remoteConfig->fetches, 9);
}

TEST_F(BackendStartupTest, EachStartUpRunKeepsOneHandlerPerServiceEvent) {
  Start();
  Start();
  EXPECT_EQ(push->MessageListenerCount(), 1u);
  EXPECT_EQ(push->TokenListenerCount(), 1u);
  push->RaiseMessage({"m-1", {}});
  push->RaiseToken("device-token");
  EXPECT_FALSE(log.Contains("device-token"));
  // Drops the start-up entries so that only the sign-in below is counted.
  log.Clear();
  auth->SignInWithAccount("acc-1", "A", "google.com");
  int signedIn = 0;
  for (const auto& entry : log.Entries())
    if (entry.message.find("[FIREBASE AUTH] Signed in ID = acc-1") != std::string::npos) ++signedIn;
  // Start ran twice, so a handler added on each run would have logged this line twice.
  EXPECT_EQ(signedIn, 1);
}

TEST_F(BackendStartupTest, TheCrashLogKeepsTheLoadingPhaseOutsideTheEditor) {
  FirebaseManager& f = Firebase();
  f.RecordCrashlytics("before");
  f.StartLoading();
  f.RecordCrashlytics("during");
  f.StopLoading();
  f.RecordCrashlytics("after");
  f.LogCrashlytics("only here");
  f.LogException("broken");
  // The three lines are the record made during loading, the end of loading and the direct
  // LogCrashlytics call. Records made before or after the loading phase do not reach the crash
  // log.
  ASSERT_EQ(crashLog->lines.size(), 3u);
  // A search with rfind limited to position 0 tests for a prefix, which leaves the changing
  // elapsed time out of the comparison.
  EXPECT_EQ(crashLog->lines[0].rfind("during (elapsed=", 0), 0u);
  EXPECT_EQ(crashLog->lines[1].rfind("[LOADING] Finish Loading (elapsed=", 0), 0u);
  EXPECT_EQ(crashLog->lines[2].rfind("only here (elapsed=", 0), 0u);
  EXPECT_EQ(crashLog->exceptions, std::vector<std::string>{"broken"});
  EXPECT_TRUE(log.Contains("[LOADING] Start Loading (elapsed="));
  EXPECT_TRUE(log.Contains("before (elapsed="));
  EXPECT_FALSE(log.Contains("only here"));

  engine::Application::Current().isEditor = true;
  f.StartLoading();
  f.RecordCrashlytics("in the editor");
  f.LogCrashlytics("x");
  f.LogException("y");
  f.StopLoading();
  // The counts are unchanged from before, so in the editor neither records, direct lines nor
  // exceptions reach the crash log, even during loading.
  EXPECT_EQ(crashLog->lines.size(), 3u);
  EXPECT_EQ(crashLog->exceptions.size(), 1u);
  EXPECT_TRUE(log.Contains("in the editor (elapsed="));
}

}  // namespace
