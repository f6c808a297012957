#include <gtest/gtest.h>

#include "core/Data/Sync/PlayerSaveLoadService.h"
#include "core/Persistence/PersistenceFixture.h"
#include "core/Persistence/TestRecord.h"
#include "engine/io/Base64.h"

namespace {

class DeviceSaveFileTest : public PersistenceTest {
 protected:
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
  std::string Corrupt(int n) const { return dir.Read("Save/TestRecord.kx." + std::to_string(n) + ".corrupt"); }
};

TEST_F(DeviceSaveFileTest, FirstStartCreatesTheFolderAndTheSaveIsOneLineOfBase64OverCompactJson) {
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
  EXPECT_EQ(RijndaelCryptoAlgorithm::Decrypt(file), R"({"1":7,"2":"new","3":{"3":true},"100":null})");
  EXPECT_FALSE(std::filesystem::exists(dir / "Save/TestRecord.kx.tmp"));

  auto loaded = LoadWithNewService();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Coins, 7);
  EXPECT_TRUE(loaded->Units.Contains(3));
}

TEST_F(DeviceSaveFileTest, TheWriterCreatesAMissingSaveFolder) {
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
      "q8#k!random garbage\x01\x02",                                 // random text
      full.substr(0, full.size() / 2),                               // a torn write
      RijndaelCryptoAlgorithm::Encrypt("{\"1\":"),                   // decrypts, but the JSON is cut
      RijndaelCryptoAlgorithm::Encrypt("{\"1\":\"not a number\"}"),  // a member of the wrong kind
  };
  int n = 0;
  for (const auto& text : unreadable) {
    log.Clear();
    dir.Write("Save/TestRecord.kx", text);
    EXPECT_EQ(LoadWithNewService(), nullptr) << n;
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1) << n;
    EXPECT_EQ(Corrupt(++n), text);
    EXPECT_FALSE(SaveExists("TestRecord"));
  }
  // The new player written in its place is a good save again.
  TestRecord fresh;
  SaveWithNewService(fresh);
  EXPECT_EQ(LoadWithNewService()->Name, "new");
  EXPECT_EQ(Corrupt(1), unreadable[0]);
}

}  // namespace
