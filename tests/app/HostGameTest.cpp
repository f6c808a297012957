#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "app/HostGame.h"
#include "app/HostSession.h"
#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "core/Time/DateTime.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Settings/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "engine/io/Base64.h"
#include "engine/io/Json.h"
#include "fixtures/LocalHttpServer.h"
#include "fixtures/TempDir.h"

namespace {

using namespace std::chrono_literals;

// Game seconds: enough for the start-up and its first saves.
HostOptions Options(const fixtures::TempDir& dir, float seconds) {
  HostOptions options;
  options.dataDir = (dir / "data").string();
  options.seconds = seconds;
  return options;
}

// A run over a copy of the shipped assets whose clock endpoint is the local server on that port.
HostOptions WithClockServer(const fixtures::TempDir& dir, int port) {
  std::filesystem::copy(std::filesystem::path(LB_SOURCE_DIR) / "assets", dir / "assets",
                        std::filesystem::copy_options::recursive);
  dir.Write("assets/Runtime.Config.ApiUtilsConfig.json",
            R"({"items": [{"apiHost": "127.0.0.1", "apiPort": )" + std::to_string(port) + R"(, "apiVersion": 1}]})");
  HostOptions options = Options(dir, 8);
  options.assetsDir = (dir / "assets").string();
  return options;
}

TEST(HostGameTest, FirstLaunchReachesHomeWithBothSavesAndASecondLaunchLoadsThem) {
  fixtures::TempDir dir;
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunHostGame(Options(dir, 8)), 0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("lanebattle: HomeScene after "), std::string::npos);
  std::string save = dir.Read("data/Save/UserInfo.kx");
  EXPECT_EQ(save.find('\n'), std::string::npos);
  ASSERT_TRUE(engine::crypto::Base64Decode(save).has_value());
  EXPECT_EQ(RijndaelCryptoAlgorithm::Decrypt(save).substr(0, 5), "{\"1\":");
  EXPECT_FALSE(dir.Read("data/Save/UserInfoEvent.kx").empty());
  // The first login sends no session event; the home screen reports its first page.
  const std::string battlePage =
      "{\"event\":\"button_click\",\"parameters\":{\"category\":\"main_menu\",\"name\":\"battle\",\"id\":0}}\n";
  EXPECT_EQ(dir.Read("data/analytics.jsonl"), battlePage);

  testing::internal::CaptureStdout();
  EXPECT_EQ(RunHostGame(Options(dir, 8)), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(dir.Read("data/analytics.jsonl"),
            battlePage + "{\"event\":\"session_start_2\",\"parameters\":{}}\n" + battlePage);
}

TEST(HostGameTest, TheBuildSettingsGiveTheApplicationItsVersionAndId) {
  fixtures::TempDir dir;
  HostSession session(Options(dir, 1));
  EXPECT_EQ(engine::Application::Current().version, "1.0.0");
  EXPECT_EQ(engine::Application::Current().identifier, "com.lanebattle.game");
}

TEST(HostGameTest, RemindersScheduledAsTheGameClosesAreLoggedAsDeliveredByTheNextRunADayLater) {
  fixtures::TempDir dir;
  for (auto clock : {FixedClockStart(), FixedClockStart() + std::chrono::hours(25)}) {
    HostSession session(Options(dir, 1), clock);
    std::string failure;
    ASSERT_TRUE(session.StartUp(failure)) << failure;
    for (int i = 0; i < 60; ++i) session.Step();
    EXPECT_EQ(session.Quit(), 0);  // the focus is lost first: the reminders are scheduled
  }
  std::string events = dir.Read("data/analytics.jsonl");
  EXPECT_NE(events.find(R"({"event":"notification_receive","parameters":{"typeClick":"offline_24h",)"
                        R"("source":"push_notification"}})"),
            std::string::npos)
      << events;
  EXPECT_EQ(events.find("offline_72h"), std::string::npos);
}

TEST(HostGameTest, AStartUpThatFailsReportsItsCause) {
  fixtures::TempDir dir;
  dir.Write("settings.json", "{}");
  auto previous = BuildSettings::File();
  HostOptions options = Options(dir, 8);
  options.configFile = (dir / "settings.json").string();
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunHostGame(options), 1);
  testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("lanebattle: start-up failed: setting saveCrypto"), std::string::npos) << err;
  BuildSettings::SetFile(previous);
  RijndaelCryptoAlgorithm::ResetKey();
}

TEST(HostGameTest, ASettingsFileThatDoesNotReadStopsTheStartUpNamingTheFileAndItsFault) {
  fixtures::TempDir dir;
  auto previous = BuildSettings::File();
  const std::string file = (dir / "settings.json").string();
  struct Case {
    std::string text, says;
  };
  for (const Case& c : std::vector<Case>{
           {"{\"applicationVersion\": \"1.0.0\",\n \"saveCryptoKey\": \n",
            "settings file " + file + " is not valid JSON: parse error at line 2, column 19: syntax error"},
           {"", "settings file " + file + " is not valid JSON: "},
           {"[\"saveCryptoKey\"]", "settings file " + file + " is not a JSON object"},
           {"{\"applicationVersion\": 1}", "setting applicationVersion in " + file + " is not a text"},
       }) {
    dir.Write("settings.json", c.text);
    HostOptions options = Options(dir, 8);
    options.configFile = file;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunHostGame(options), 1);
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("lanebattle: start-up failed: " + c.says, 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line, before the game starts: " << err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "data/Save"));
  BuildSettings::SetFile(previous);
  RijndaelCryptoAlgorithm::ResetKey();
}

TEST(HostGameTest, AFastRunWaitsForASlowServerAndTakesItsTime) {
  constexpr std::int64_t kAhead = 40LL * 24 * 3600;  // the server's clock runs 40 days ahead of the device
  fixtures::LocalHttpServer server([](httplib::Server& routes) {
    routes.Get("/location/get", [](const httplib::Request&, httplib::Response& res) {
      // The latency of a real server: far longer than a fast run needs for the request's 5 simulated seconds.
      std::this_thread::sleep_for(200ms);
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + kAhead * 1000;
      res.set_content(R"({"code": 0, "7": )" + std::to_string(ms) + "}", "application/json");
    });
  });
  fixtures::TempDir dir;
  const HostOptions options = WithClockServer(dir, server.Port());
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunHostGame(options), 0);
  testing::internal::GetCapturedStdout();

  auto save = engine::json::TryParse(RijndaelCryptoAlgorithm::Decrypt(dir.Read("data/Save/UserInfo.kx")));
  ASSERT_TRUE(save && save->contains("21"));
  const auto unixNow =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  const std::int64_t deviceNow = TimeConstant::TotalSecond(
      DateTime(DateTime::UnixEpochTicks + unixNow.count() * TimeSpan::TicksPerSecond, DateTimeKind::Utc));
  EXPECT_GT((*save)["21"].get<std::int64_t>(), deviceNow + kAhead - 3600);  // the last login follows the server
}

// A clock server that answers one byte at a time for ever: the request ends with its own deadline (the clock
// check's time-out), and with it the host's hold on its frames, so the run reaches the home screen and ends.
TEST(HostGameTest, AClockServerThatNeverFinishesItsReplyHoldsTheRunOnlyUntilTheRequestsDeadline) {
  fixtures::LocalHttpServer server([](httplib::Server& routes) {
    routes.Get("/location/get", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(50ms);  // the server's pace, not the test's
        return sink.write(" ", 1);          // false once the client has hung up
      });
    });
  });
  fixtures::TempDir dir;
  const HostOptions options = WithClockServer(dir, server.Port());
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunHostGame(options), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("lanebattle: HomeScene after "), std::string::npos);
}

TEST(HostGameTest, SavesThatStillFailAtTheEndGiveANonZeroStatusNamingTheFile) {
  fixtures::TempDir dir;
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunHostGame(Options(dir, 8)), 0);
  testing::internal::GetCapturedStdout();
  // No file may grow past a size between the two records' saves: every save of the main record fails from now on
  // (as on a full disk), the event record's does not.
  const auto mainSize = std::filesystem::file_size(dir / "data/Save/UserInfo.kx");
  const auto eventSize = std::filesystem::file_size(dir / "data/Save/UserInfoEvent.kx");
  ASSERT_LT(eventSize, mainSize);
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  small.rlim_cur = (eventSize + mainSize) / 2;
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the test
  engine::LogCapture log;                                // the log stays in memory, not in the captured stream's file
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  testing::internal::CaptureStderr();
  const int status = RunHostGame(Options(dir, 8));
  std::string err = testing::internal::GetCapturedStderr();
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(status, 3);
  EXPECT_NE(err.find("lanebattle: not saved: UserInfo: cannot write '" + (dir / "data/Save/UserInfo.kx.tmp").string()),
            std::string::npos)
      << err;
  EXPECT_EQ(err.find("UserInfoEvent"), std::string::npos) << err;
}

}  // namespace
