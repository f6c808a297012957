#include <gtest/gtest.h>

#include "app/HostGame.h"
#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "core/Utilities/Settings/BuildSettings.h"
#include "engine/io/Base64.h"
#include "fixtures/TempDir.h"

namespace {

// Long enough for the network check to time out (5 s) on a loaded machine: headless frames run faster than real time.
HostOptions Options(const fixtures::TempDir& dir, float seconds) {
  HostOptions options;
  options.dataDir = (dir / "data").string();
  options.seconds = seconds;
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

}  // namespace
