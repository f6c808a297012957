/*
 * Judges host options before a run: ValidateHostOptions answers an empty string when it accepts
 * them and otherwise a text saying what it refuses. Each test reuses one HostOptions and changes
 * it step by step, so an answer depends on what the earlier steps left in it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/HostOptions.h"
#include "fixtures/TempDir.h"

TEST(HostOptionsTest, ValidatesFolders) {
  HostOptions o;
  o.dataDir = testing::TempDir() + "/lb-host-data";
  EXPECT_EQ(ValidateHostOptions(o), "");
  o.assetsDir = "/nonexistent/assets";
  EXPECT_NE(ValidateHostOptions(o), "");
  // Left set, the missing assets folder would still bring a refusal, and the data folder could not
  // be judged alone.
  o.assetsDir.clear();
  o.dataDir = testing::TempDir() + "/lb-host-unused";
  EXPECT_EQ(ValidateHostOptions(o, false), "");
  EXPECT_FALSE(std::filesystem::exists(o.dataDir)) << "a run without a data folder makes none";
}

TEST(HostOptionsTest, ASettingsFileThatIsNotAFileIsRefused) {
  fixtures::TempDir dir;
  std::filesystem::create_directory(dir / "folder.json");
  ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);  // a decoy: nothing writes it
  HostOptions o;
  o.dataDir = (dir / "data").string();
  for (auto [name, says] :
       std::vector<std::pair<std::string, std::string>>{{"folder.json", "settings file is not a regular file: "},
                                                        {"fifo.json", "settings file is not a regular file: "},
                                                        {"none.json", "settings file not found: "}}) {
    o.configFile = (dir / name).string();
    EXPECT_EQ(ValidateHostOptions(o), says + o.configFile);
  }
}
