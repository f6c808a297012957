/*
 * Checks how a save service moves a record between memory, a device file and a cloud document. The
 * fixture registers fake online services and holds one service and one record, so a test changes
 * the record, raises the flag and calls a save or load. The file's timestamp shows whether a
 * device save wrote, the record's published counter whether it announced the change, and the
 * fake's document map what reached the cloud. A save that is meant to write needs the flag raised
 * first.
 */
#include <gtest/gtest.h>

#include "core/Data/Sync/PlayerSaveLoadService.h"
#include "core/Persistence/FakeOnlineServices.h"
#include "core/Persistence/PersistenceFixture.h"
#include "core/Persistence/TestRecord.h"

namespace {

class SaveLoadServiceTest : public PersistenceTest {
 protected:
  // Member initializers run before this body, so `online` already exists here, and the service has
  // been built before the fake is registered.
  SaveLoadServiceTest() { OnlineServices::Register(online); }

  std::filesystem::file_time_type Stamp() const { return std::filesystem::last_write_time(dir / "Save/TestRecord.kx"); }
  // Moves the write time an hour back, so a rewrite that follows at once still gives a different
  // stamp, even where file times are coarse.
  void Touch() const {
    std::filesystem::last_write_time(dir / "Save/TestRecord.kx",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  }

  std::shared_ptr<FakeOnlineServices> online = std::make_shared<FakeOnlineServices>();
  std::shared_ptr<PlayerSaveLoadService<TestRecord>> service =
      std::make_shared<PlayerSaveLoadService<TestRecord>>("test_docs");
  TestRecord record;
};

TEST_F(SaveLoadServiceTest, OnlyAFlaggedSaveOfChangedTextWrites) {
  service->SaveToDevice(record);  // not flagged
  EXPECT_FALSE(SaveExists("TestRecord"));

  service->FlagToSave();
  service->SaveToDevice(record);
  EXPECT_EQ(record.published, 1);
  EXPECT_FALSE(service->DeviceSaveService.IsNeedSave);
  Touch();
  auto written = Stamp();

  // The flag is up but the text equals the last one written, so nothing is written or published.
  // The flag is lowered all the same, which is why the next change needs a new one.
  service->FlagToSave();
  service->SaveToDevice(record);  // same text
  EXPECT_EQ(Stamp(), written);
  EXPECT_EQ(record.published, 1);
  EXPECT_FALSE(service->DeviceSaveService.IsNeedSave);

  record.Coins = 1;
  service->SaveToDevice(record);  // changed, but not flagged again
  EXPECT_EQ(Stamp(), written);

  service->FlagToSave();
  service->SaveToDevice(record);
  EXPECT_NE(Stamp(), written);
  EXPECT_EQ(record.published, 2);
}

TEST_F(SaveLoadServiceTest, ANewServiceRewritesTheFileOnItsFirstFlaggedSave) {
  service->FlagToSave();
  service->SaveToDevice(record);
  Touch();
  auto written = Stamp();
  // A new service does not know what the first one wrote, so identical text goes out again: the
  // comparison is with the service's own last write, not with the file.
  PlayerSaveLoadService<TestRecord> fresh("test_docs");
  fresh.FlagToSave();
  fresh.SaveToDevice(record);
  EXPECT_NE(Stamp(), written);
}

TEST_F(SaveLoadServiceTest, AFailedWriteIsRetriedByTheNextFlaggedSave) {
  service->FlagToSave();
  service->SaveToDevice(record);
  record.Coins = 9;
  // A folder in the file's place makes the rename fail.
  std::filesystem::remove(dir / "Save/TestRecord.kx");
  std::filesystem::create_directories(dir / "Save/TestRecord.kx/blocked");
  service->FlagToSave();
  EXPECT_THROW(service->SaveToDevice(record), engine::FileError);
  EXPECT_EQ(record.published, 1);
  // The flag stays up after a failure. The text must not be remembered as written either, or the
  // retry below would be skipped as unchanged.
  EXPECT_TRUE(service->DeviceSaveService.IsNeedSave);

  std::filesystem::remove_all(dir / "Save/TestRecord.kx");
  service->FlagToSave();
  service->SaveToDevice(record);  // same text as the failed one, written this time
  EXPECT_EQ(record.published, 2);
  service->LoadFromDevice();
  EXPECT_EQ(service->LoadResult.GetSnapshot()->Coins, 9);
}

TEST_F(SaveLoadServiceTest, ACloudWriteNeedsTheFlagAndABoundId) {
  EXPECT_TRUE(service->SaveToFirebase(record).Result());  // not flagged: nothing to do
  service->FlagToSave();
  EXPECT_FALSE(service->SaveToFirebase(record).Result());  // no bound account
  // The refused save still lowers the flag, so it has to be raised again once an account is bound.
  EXPECT_FALSE(service->FirestoreSaveService.IsNeedSave);
  EXPECT_TRUE(online->documents.empty());

  record.BindingPlayerId = "acc-1";
  record.Coins = 3;
  service->FlagToSave();
  auto write = service->SaveToFirebase(record);
  record.Coins = 99;  // converted when the write started
  EXPECT_TRUE(write.Result());
  EXPECT_EQ(service->PlayerID(), "acc-1");
  EXPECT_EQ(online->documents.at({"test_docs", "acc-1"}),
            (CloudValue{{"coins", 3}, {"name", "new"}, {"units", CloudValue::object()}, {"_id", "acc-1"}}));
}

TEST_F(SaveLoadServiceTest, ACloudCopyCountsOnlyWhenItsIdIsTheOneAskedFor) {
  service->LoadFromDevice();
  record.BindingPlayerId = "acc-1";
  record.Coins = 11;
  online->documents[{"test_docs", "acc-1"}] = ToCloudDocument(record);
  online->documents[{"test_docs", "acc-2"}] = ToCloudDocument(record);  // names another account

  service->Load("acc-2").Result();
  EXPECT_EQ(service->LoadResult.GetSnapshot(false), nullptr);
  EXPECT_TRUE(service->FirestoreSaveService.IsNeedSave);

  // Lowered by hand, so the check below proves that the second load raised it and did not just
  // find it left over.
  service->FirestoreSaveService.IsNeedSave = false;
  service->Load("nobody").Result();
  EXPECT_EQ(service->LoadResult.GetSnapshot(false), nullptr);
  EXPECT_TRUE(service->FirestoreSaveService.IsNeedSave);

  // A device copy from before is dropped with the old holder.
  service->FlagToSave();
  service->SaveToDevice(record);
  service->LoadFromDevice();
  ASSERT_NE(service->LoadResult.GetSnapshot(true), nullptr);
  service->Load("acc-1").Result();
  EXPECT_EQ(service->LoadResult.GetSnapshot(true), nullptr);
  ASSERT_NE(service->LoadResult.GetSnapshot(), nullptr);
  EXPECT_EQ(service->LoadResult.GetSnapshot()->Coins, 11);
}

TEST_F(SaveLoadServiceTest, ADocumentThatDoesNotConvertEndsTheLoadWithTheError) {
  // The key `x` is no integer, while `units` is keyed by int, so the conversion throws although
  // the id matches.
  online->documents[{"test_docs", "acc-1"}] = CloudValue{{"_id", "acc-1"}, {"units", {{"x", true}}}};
  auto load = service->Load("acc-1");
  EXPECT_THROW(load.Result(), RecordFormatError);
  EXPECT_EQ(service->LoadResult.GetSnapshot(false), nullptr);
}

}  // namespace
