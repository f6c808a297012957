#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/HostGame.h"
#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "engine/core/Debug.h"
#include "engine/io/Json.h"
#include "fixtures/TempDir.h"

namespace {

namespace fs = std::filesystem;

enum class Plant { Link, Fifo, Folder };

// What a hostile user or another program puts in the data folder before the game runs.
struct Planted {
  const char* name;     // in the data folder
  const char* refusal;  // the start of the log line that names it; empty when the game just writes past it
};

// Every file the game and its simulated SDKs write, planted as a link to a decoy outside the data folder, a FIFO or
// a folder: at a temporary name the game writes past it; at the file's own name it refuses it with a log line
// naming it. Either way the run ends normally, no decoy changes and the save is written.
TEST(HostileDataFolderTest, LinksFifosAndFoldersInTheDataFolderAreNeverWrittenThroughOrWaitedOn) {
  const std::vector<Planted> temporaries = {
      {"Save/UserInfo.kx.tmp", ""},        {"Save/UserInfoEvent.kx.tmp", ""}, {"PlayerPrefs.json.tmp", ""},
      {"LocalNotifications.json.tmp", ""}, {"StorePurchases.json.tmp", ""},
  };
  const std::vector<Planted> files = {
      {"analytics.jsonl", "analytics: cannot append to"},
      {"PlayerPrefs.json", "PlayerPrefs: '"},
      {"LocalNotifications.json", "local notifications: unreadable"},
      {"StorePurchases.json", "store: unreadable order file"},
      {"Save/UserInfoEvent.kx", "Unreadable save kept as"},
  };
  struct Case {
    const std::vector<Planted>& planted;
    Plant plant;
  };
  const Case cases[] = {{temporaries, Plant::Link},
                        {temporaries, Plant::Fifo},
                        {temporaries, Plant::Folder},
                        {files, Plant::Link},
                        {files, Plant::Fifo}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.plant));
    fixtures::TempDir dir;
    const fs::path data = dir / "data";
    for (const Planted& p : c.planted) {
      const fs::path at = data / p.name;
      fs::create_directories(at.parent_path());
      const std::string decoy = std::string("decoy-") + fs::path(p.name).filename().string();
      dir.Write(decoy, "outside");
      switch (c.plant) {
        case Plant::Link:
          fs::create_symlink(dir / decoy, at);
          break;
        case Plant::Fifo:
          ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
          break;
        case Plant::Folder:
          fs::create_directories(at / "inside");
          break;
      }
    }
    HostOptions options;
    options.dataDir = data.string();
    options.seconds = 8;
    engine::LogCapture log;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunHostGame(options), 0);
    testing::internal::GetCapturedStdout();

    for (const Planted& p : c.planted) {
      EXPECT_EQ(dir.Read(std::string("decoy-") + fs::path(p.name).filename().string()), "outside") << p.name;
      if (*p.refusal) {
        EXPECT_TRUE(log.Contains(engine::LogType::Error, p.refusal) ||
                    log.Contains(engine::LogType::Warning, p.refusal))
            << p.name;
      }
    }
    if (&c.planted == &files) {
      EXPECT_TRUE(log.Contains(engine::LogType::Error, (data / "analytics.jsonl").string() + "': not a regular file"));
    }
    const auto save = engine::json::TryParse(RijndaelCryptoAlgorithm::Decrypt(dir.Read("data/Save/UserInfo.kx")));
    EXPECT_TRUE(save && save->is_object());
  }
}

}  // namespace
