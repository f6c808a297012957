/*
 * Checks how one record travels between memory and its device file, and what happens when the file
 * is missing, empty, damaged or not a file at all. Each load and save goes through a newly made
 * service, so nothing can pass from one to the other except by the disk. Tests put bytes in the
 * save's place, load, and then look at the returned record, the log and the numbered copies beside
 * the save. A null record means that the caller has to start a new one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/Data/Sync/PlayerSaveLoadService.h"
#include "core/Persistence/PersistenceFixture.h"
#include "core/Persistence/TestRecord.h"
#include "engine/io/Base64.h"

namespace {

class DeviceSaveFileTest : public PersistenceTest {
 protected:
  // Returns null when the load produced no record.
  std::unique_ptr<TestRecord> LoadWithNewService() {
    PlayerSaveLoadService<TestRecord> service("test");
    service.LoadFromDevice();
    return service.LoadResult.TakeSnapshot(true);
  }
  void SaveWithNewService(TestRecord& record) {
    PlayerSaveLoadService<TestRecord> service("test");
    service.FlagToSave();
    service.SaveToDevice(record);
  }
  // Copies are numbered from 1, so Corrupt(1) is the first file that was moved aside.
  std::string Corrupt(int n) const { return dir.Read("Save/TestRecord.kx." + std::to_string(n) + ".corrupt"); }
};

TEST_F(DeviceSaveFileTest, FirstStartCreatesTheFolderAndTheSaveIsOneLineOfBase64OverCompactJson) {
  // The load creates the folder but no save file; the file appears with the first save.
  EXPECT_EQ(LoadWithNewService(), nullptr);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Save"));
  EXPECT_FALSE(SaveExists("TestRecord"));

  TestRecord record;
  record.Coins = 7;
  record.Units.Set(3, true);
  SaveWithNewService(record);
  std::string file = SaveText("TestRecord");
  EXPECT_EQ(file.find('\n'), std::string::npos);
  ASSERT_TRUE(engine::crypto::Base64Decode(file).has_value());
  // Members are keyed by number. Coins is 1, the untouched name is 2 with its default "new", Units
  // is 3, and the unset bound id is written as null under 100.
  EXPECT_EQ(RijndaelCryptoAlgorithm::Decrypt(file), R"({"1":7,"2":"new","3":{"3":true},"100":null})");
  EXPECT_FALSE(std::filesystem::exists(dir / "Save/TestRecord.kx.tmp"));

  auto loaded = LoadWithNewService();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Coins, 7);
  EXPECT_TRUE(loaded->Units.Contains(3));
}

TEST_F(DeviceSaveFileTest, TheWriterCreatesAMissingSaveFolder) {
  // No load comes first here, so the folder has to be made by the save itself.
  TestRecord record;
  SaveWithNewService(record);
  EXPECT_TRUE(SaveExists("TestRecord"));
}

TEST_F(DeviceSaveFileTest, AnEmptyFileCountsAsNoSaveAndIsNotKept) {
  dir.Write("Save/TestRecord.kx", "");
  EXPECT_EQ(LoadWithNewService(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir / "Save/TestRecord.kx.1.corrupt"));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST_F(DeviceSaveFileTest, APlainJsonFileLoadsAndIsEncryptedByTheNextSave) {
  // Member 9 is unknown to the record: it does not stop the load, and the next save drops it.
  // Members 3 and 100 are absent here and are written with their defaults.
  dir.Write("Save/TestRecord.kx", R"({"1":42,"2":"plain","9":"unknown member"})");
  auto loaded = LoadWithNewService();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Coins, 42);
  EXPECT_EQ(loaded->Name, "plain");
  SaveWithNewService(*loaded);
  EXPECT_EQ(RijndaelCryptoAlgorithm::Decrypt(SaveText("TestRecord")), R"({"1":42,"2":"plain","3":{},"100":null})");
}

TEST_F(DeviceSaveFileTest, UnreadableFilesAreKeptAsNumberedCopiesAndGiveNoRecord) {
  TestRecord good;
  good.Coins = 5;
  SaveWithNewService(good);
  std::string full = SaveText("TestRecord");
  const std::string unreadable[] = {
      "q8#k!random garbage\x01\x02",                    // random text
      full.substr(0, full.size() / 2),                  // a torn write
      RijndaelCryptoAlgorithm::Encrypt("{\"1\":"),      // decrypts, but the JSON is cut
      RijndaelCryptoAlgorithm::Encrypt("[{\"1\":7}]"),  // JSON, but not an object
  };
  int n = 0;
  for (const auto& text : unreadable) {
    // Clearing the log on each pass lets the count of one exception apply to this text alone.
    log.Clear();
    dir.Write("Save/TestRecord.kx", text);
    EXPECT_EQ(LoadWithNewService(), nullptr) << n;
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1) << n;
    // The increment happens here, so the text at index 0 is expected in copy 1 and the one at
    // index 3 in copy 4.
    EXPECT_EQ(Corrupt(++n), text);
    EXPECT_TRUE(log.Contains("Unreadable save kept as " + (dir / "Save/TestRecord.kx.").string())) << n;
    EXPECT_FALSE(SaveExists("TestRecord"));
  }
  // The new player written in its place is a good save again.
  TestRecord fresh;
  SaveWithNewService(fresh);
  EXPECT_EQ(LoadWithNewService()->Name, "new");
  // A later good save leaves the copies kept earlier untouched.
  EXPECT_EQ(Corrupt(1), unreadable[0]);
}

TEST_F(DeviceSaveFileTest, AFolderOrAFifoInTheSavesPlaceIsMovedAsideAndANewSaveTakesItsPlace) {
  // The folder has content, so it has to be moved as a whole; the check for "inner" shows that
  // nothing in it was lost.
  std::filesystem::create_directories(dir / "Save/TestRecord.kx/inner");
  EXPECT_EQ(LoadWithNewService(), nullptr);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Save/TestRecord.kx.1.corrupt/inner"));
  // Opening a FIFO for reading blocks until a writer appears, so the load has to look at the file
  // type first or this test would hang. Copy 1 is taken by the folder, which is why the FIFO
  // becomes copy 2.
  ASSERT_EQ(::mkfifo((dir / "Save/TestRecord.kx").c_str(), 0600), 0);
  EXPECT_EQ(LoadWithNewService(), nullptr);
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "Save/TestRecord.kx.2.corrupt"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not a regular file"));

  TestRecord record;
  record.Coins = 3;
  SaveWithNewService(record);
  EXPECT_EQ(LoadWithNewService()->Coins, 3);
}

TEST_F(DeviceSaveFileTest, AMemberOfTheWrongKindKeepsItsDefaultAndEverythingElseLoads) {
  // Three values are wrong: the text for member 1, the key "x" that is no integer, and the 7 where
  // a boolean belongs. Entry 8 stays, since false is a stored value and not an absent one.
  dir.Write("Save/TestRecord.kx", RijndaelCryptoAlgorithm::Encrypt(
                                      R"({"1":"not a number","2":"kept","3":{"4":true,"x":true,"6":7,"8":false},)"
                                      R"("100":"account"})"));
  auto loaded = LoadWithNewService();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Coins, 0);
  EXPECT_EQ(loaded->Name, "kept");
  EXPECT_EQ(loaded->Units.Keys(), (std::vector<int>{4, 8}));  // the unreadable entries are left out
  EXPECT_EQ(loaded->BindingPlayerId, "account");
  EXPECT_FALSE(std::filesystem::exists(dir / "Save/TestRecord.kx.1.corrupt"));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
  // One warning for each bad value and no exception: the file as a whole counts as readable, so no
  // copy is kept.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
  EXPECT_TRUE(log.Contains("TestRecord.kx member 1: expected an integer; it keeps its default"));
  EXPECT_TRUE(log.Contains("TestRecord.kx member 3/x: "));
  EXPECT_TRUE(log.Contains("TestRecord.kx member 3/6: expected a boolean"));
}

}  // namespace
