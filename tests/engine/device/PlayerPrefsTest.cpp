/*
 * Checks the key-value store from setting a value to reading it back in a later run. The fixture
 * keeps one data folder and replaces the engine, so whatever is found after Restart() has come
 * from disk. Changes stay in memory until a save, a pause or a quit writes them. A file that
 * cannot be read is moved aside under a numbered name, and a save that fails is reported in the
 * log and by its result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "fixtures/TempDir.h"

namespace {
using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // Declared before the engine so that it is destroyed after it: the folder still exists while the
  // engine shuts down.
  fixtures::TempDir dir;
  std::unique_ptr<engine::Engine> engine;

  void SetUp() override { Restart(); }
  // A new run of the application on the same data folder.
  void Restart() {
    // The old engine must be gone first; assigning directly would build the new one while the old
    // one was still alive.
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    // A new engine starts with an empty path, so it has to be set again on every restart.
    engine::Application::Current().persistentDataPath = dir.Path().string();
  }
};

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("HAPTIC_ON", 1), 1);
  PlayerPrefs::SetString("HAPTIC_ON", "0");
  EXPECT_TRUE(PlayerPrefs::HasKey("HAPTIC_ON"));
  // A key held as a string counts as present, yet reading it as a number gives the default: "0" is
  // not converted to 0.
  EXPECT_EQ(PlayerPrefs::GetInt("HAPTIC_ON", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("HAPTIC_ON", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("HAPTIC_ON"), "0");

  // Setting another type replaces the value under the same key, so the string is no longer there.
  PlayerPrefs::SetInt("HAPTIC_ON", 0);
  EXPECT_EQ(PlayerPrefs::GetInt("HAPTIC_ON", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("HAPTIC_ON", "none"), "none");

  PlayerPrefs::DeleteKey("HAPTIC_ON");
  EXPECT_FALSE(PlayerPrefs::HasKey("HAPTIC_ON"));
}

TEST_F(PlayerPrefsTest, SavedValuesReadBackWithTheirTypesAndOrder) {
  PlayerPrefs::SetString("game_lowest_version", "1.0.7");
  PlayerPrefs::SetInt("HAPTIC_ON", 1);
  PlayerPrefs::SetFloat("whole", 1.0f);
  PlayerPrefs::SetFloat("tenth", 0.3f);
  // The lowest int shows that the whole negative range survives the trip through the text.
  PlayerPrefs::SetInt("low", std::numeric_limits<int>::min());
  PlayerPrefs::SetString("game_lowest_version", "1.0.8");  // replaced in place
  ASSERT_TRUE(PlayerPrefs::Save());

  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("game_lowest_version"), "1.0.8");
  EXPECT_EQ(PlayerPrefs::GetInt("HAPTIC_ON"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("whole", -5), -5);  // a float stays a float
  EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.3f);
  EXPECT_EQ(PlayerPrefs::GetInt("low"), std::numeric_limits<int>::min());
  std::string text = dir.Read(PlayerPrefs::FileName);
  EXPECT_LT(text.find("game_lowest_version"), text.find("HAPTIC_ON"));
  // 0.3f widened to double would print as 0.30000001192...; the comma is there because another
  // entry follows.
  EXPECT_NE(text.find("\"tenth\": 0.3,"), std::string::npos) << text;  // floats in their shortest form
}

TEST_F(PlayerPrefsTest, NothingIsWrittenUntilSavedPausedOrQuit) {
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(std::filesystem::exists(dir / PlayerPrefs::FileName));

  // Raising a pause is enough to write the store; no Save() call is made before the restart.
  engine::Application::Current().RaisePause(true);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

  PlayerPrefs::SetInt("b", 2);
  engine::Application::Current().RaiseQuit();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

  // Deleting is a change like any other and has to be saved before a restart can see it.
  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsKeptAsANumberedCorruptCopy) {
  const std::vector<std::string> badFiles = {
      "{\"HAPTIC_ON\": 1",      // cut short
      "[1, 2]",                 // not an object
      "{\"flag\": true}",       // a type the store does not hold
      "{\"big\": 3000000000}",  // beyond int
      "{\"huge\": 1e300}",      // beyond float
  };
  for (std::size_t i = 0; i < badFiles.size(); ++i) {
    SCOPED_TRACE(badFiles[i]);
    dir.Write(PlayerPrefs::FileName, badFiles[i]);
    Restart();
    // Capturing starts after the restart, so the error has to come from the first use of the
    // store, the HasKey call below.
    engine::LogCapture log;

    EXPECT_FALSE(PlayerPrefs::HasKey("HAPTIC_ON"));
    // Earlier copies stay in the folder, so the number goes up with each case: the first file ends
    // in ".1.corrupt" and the fifth in ".5.corrupt".
    std::string copy = std::string(PlayerPrefs::FileName) + "." + std::to_string(i + 1) + ".corrupt";
    EXPECT_EQ(dir.Read(copy), badFiles[i]);
    EXPECT_FALSE(std::filesystem::exists(dir / PlayerPrefs::FileName));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, copy));
  }
  // The store goes on working and writes a fresh file.
  PlayerPrefs::SetInt("HAPTIC_ON", 0);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("HAPTIC_ON", 1), 0);
}

TEST_F(PlayerPrefsTest, AFailedSaveKeepsTheChangesForTheNextSave) {
  dir.Write("blocker", "a file where the data folder should be");
  auto& app = engine::Application::Current();
  // A path below a plain file cannot be created as a folder, so the save must fail.
  app.persistentDataPath = (dir / "blocker" / "data").string();
  PlayerPrefs::SetInt("HAPTIC_ON", 0);
  {
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "PlayerPrefs"));
  }
  // Once the folder can be made, the next save writes what was pending.
  std::filesystem::remove(dir / "blocker");
  // The failed save must not have dropped the value from memory.
  EXPECT_EQ(PlayerPrefs::GetInt("HAPTIC_ON", 1), 0);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(std::filesystem::exists(dir / "blocker" / "data" / PlayerPrefs::FileName));
}

TEST_F(PlayerPrefsTest, WithoutADataFolderSaveFailsLoudly) {
  engine::Application::Current().persistentDataPath.clear();
  engine::LogCapture log;
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no persistent data folder"));
  // Without a folder the store still works in memory; only saving fails.
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefused) {
  EXPECT_THROW(PlayerPrefs::SetFloat("x", std::nanf("")), std::invalid_argument);
  EXPECT_THROW(PlayerPrefs::SetFloat("x", std::numeric_limits<float>::infinity()), std::invalid_argument);
  // The exception must come before anything is stored, so the key does not exist afterwards.
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));
}

}  // namespace
