/*
 * Checks the application state that belongs to an engine: the settings a game writes, the URLs it
 * opens, and the pause, focus and quit events. Each test builds an Engine and only then asks for
 * Application::Current(). Listeners are registered through the Add calls and run when the matching
 * Raise call is made, so the tests play the part of the host.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"

namespace {
using engine::Application;

TEST(ApplicationTest, EachEngineStartsFromTheDefaults) {
  {
    // The inner scope ends this engine before the second one is built, so any value that survived
    // would have to be held outside the engine.
    engine::Engine first;
    auto& app = Application::Current();
    app.version = "1.2.3";
    app.targetFrameRate = 60;
    app.persistentDataPath = "/somewhere";
    app.OpenURL("market://details?id=x");
  }
  engine::Engine second;
  auto& app = Application::Current();
  EXPECT_EQ(app.version, "");
  EXPECT_EQ(app.targetFrameRate, -1);
  EXPECT_EQ(app.persistentDataPath, "");
  EXPECT_TRUE(app.OpenedUrls().empty());
}

TEST(ApplicationTest, RecordsDisplaySettingsAndOpenedUrls) {
  engine::Engine engine;
  auto& app = Application::Current();
  app.sleepTimeout = engine::SleepTimeout::NeverSleep;
  app.SetQualityLevel(1, true);
  app.OpenURL("market://details?id=a");
  app.OpenURL("https://example.org");
  EXPECT_EQ(app.sleepTimeout, -1);
  EXPECT_EQ(app.qualityLevel, 1);
  EXPECT_TRUE(app.expensiveChangesApplied);
  EXPECT_EQ(app.OpenedUrls(), (std::vector<std::string>{"market://details?id=a", "https://example.org"}));
}

TEST(ApplicationTest, PauseAndFocusListenersHearTheStateUntilRemoved) {
  engine::Engine engine;
  auto& app = Application::Current();
  std::vector<std::string> heard;
  auto pauseId = app.AddPauseListener([&](bool p) { heard.push_back(p ? "pause" : "resume"); });
  app.AddFocusListener([&](bool f) { heard.push_back(f ? "focus" : "blur"); });

  app.RaisePause(true);
  EXPECT_TRUE(app.isPaused());
  app.RaiseFocus(false);
  app.RaisePause(false);
  app.RemovePauseListener(pauseId);
  // The listener is gone by now, so this second pause must not add a fourth entry to the list.
  app.RaisePause(true);

  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "blur", "resume"}));
  EXPECT_FALSE(app.isFocused());
}

TEST(ApplicationTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
  engine::Engine engine;
  engine::LogCapture log;
  auto& app = Application::Current();
  int after = 0;
  // Captured by reference below because the id exists only once the third listener has been added.
  engine::ListenerId second = 0;
  app.AddPauseListener([](bool) { throw std::runtime_error("listener broke"); });
  // Removing a later listener while the event runs keeps it from being called.
  app.AddPauseListener([&](bool) { app.RemovePauseListener(second); });
  second = app.AddPauseListener([&](bool) { ++after; });
  app.AddPauseListener([&](bool) { after += 10; });

  app.RaisePause(true);

  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "listener broke"));
  // Only the last listener may count: 11 would mean the removed one still ran, 0 that the
  // exception ended the round.
  EXPECT_EQ(after, 10);
}

TEST(ApplicationTest, QuitListenersRunOnceAndQuitIsOnlyARequest) {
  engine::Engine engine;
  auto& app = Application::Current();
  int quits = 0;
  app.AddQuitListener([&] { ++quits; });

  app.Quit();
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(quits, 0);  // the host raises quit when it stops

  app.RaiseQuit();
  app.RaiseQuit();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(app.isQuitting());
}

}  // namespace
