/*
 * Sends the engine's log to a LogFile while it lives and checks where the lines end up. Each case
 * plants something at the log's name, opens the LogFile above a LogCapture and logs two lines.
 * Either the file takes them and the capture stays empty, or Failure names the path and the lines
 * still reach the capture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/play/LogFile.h"
#include "engine/core/Debug.h"
#include "fixtures/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(LogFileTest, TheGamesLogGoesToItsOwnFileAndNeverThroughALinkOrIntoAFifo) {
  struct Case {
    const char* planted;  // what stands at the log's name before the run
    bool used;
  };
  for (const Case& c : std::vector<Case>{{"nothing", true},
                                         {"an old log", true},
                                         {"a link", false},
                                         {"a second link to a file", false},
                                         {"a fifo", false},
                                         {"a folder", false}}) {
    fixtures::TempDir dir;
    const fs::path log = dir / LogFile::FileName;
    dir.Write("decoy.txt", "keep");
    const std::string planted = c.planted;
    if (planted == "an old log") dir.Write(LogFile::FileName, "yesterday\n");
    if (planted == "a link") fs::create_symlink(dir / "decoy.txt", log);
    if (planted == "a second link to a file") fs::create_hard_link(dir / "decoy.txt", log);
    if (planted == "a fifo") {
      ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    }
    if (planted == "a folder") fs::create_directory(log);
    engine::LogCapture before;  // restored last: the log file's sink sits above it
    {
      // The inner block destroys the LogFile before its text is read back and before the capture
      // beneath it goes.
      LogFile file(log.string());
      EXPECT_EQ(file.Failure().empty(), c.used) << planted << ": " << file.Failure();
      if (!c.used) {
        EXPECT_NE(file.Failure().find(log.string()), std::string::npos) << file.Failure();
      }
      engine::Debug::Log("Remote Config Interstitial :null");
      engine::Debug::LogError("a save failed");
    }
    // The decoy is what both links lead to, so a write through either would show up here.
    EXPECT_EQ(dir.Read("decoy.txt"), "keep") << planted;
    if (c.used) {
      // The exact text shows that yesterday's line is replaced, not kept, and that of the two
      // lines only the error gets a prefix.
      EXPECT_EQ(dir.Read(LogFile::FileName), "Remote Config Interstitial :null\n[error] a save failed\n") << planted;
      EXPECT_TRUE(before.Entries().empty()) << "the file took the lines";
    } else {
      EXPECT_TRUE(before.Contains(engine::LogType::Error, "a save failed"))
          << planted << ": the log stays where it was";
    }
  }
}

}  // namespace
