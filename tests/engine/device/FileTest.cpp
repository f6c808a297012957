#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/device/File.h"
#include "fixtures/TempDir.h"

namespace {
using engine::File;

TEST(FileTest, AtomicWriteCreatesFoldersAndReplacesWholeFiles) {
  fixtures::TempDir dir;
  auto path = dir / "Save/UserInfo.kx";
  EXPECT_EQ(File::ReadAllText(path), std::nullopt);

  File::WriteAllTextAtomic(path, "first, longer text");
  File::WriteAllTextAtomic(path, "second");

  EXPECT_EQ(File::ReadAllText(path), "second");
  EXPECT_FALSE(std::filesystem::exists(dir / "Save/UserInfo.kx.tmp"));
}

TEST(FileTest, AFailedWriteLeavesTheOldFileAndSaysWhere) {
  fixtures::TempDir dir;
  auto path = dir / "settings.json";
  File::WriteAllTextAtomic(path, "good");
  std::filesystem::create_directory(dir / "settings.json.tmp");  // the temporary file cannot be made

  try {
    File::WriteAllTextAtomic(path, "new");
    FAIL() << "expected FileError";
  } catch (const engine::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("settings.json.tmp"), std::string::npos);
  }
  EXPECT_EQ(File::ReadAllText(path), "good");
}

TEST(FileTest, CorruptCopiesTakeTheFirstFreeNumber) {
  fixtures::TempDir dir;
  dir.Write("UserInfo.kx", "one");
  EXPECT_EQ(File::KeepCorruptCopy(dir / "UserInfo.kx"), dir / "UserInfo.kx.1.corrupt");
  dir.Write("UserInfo.kx", "two");
  EXPECT_EQ(File::KeepCorruptCopy(dir / "UserInfo.kx"), dir / "UserInfo.kx.2.corrupt");

  EXPECT_EQ(dir.Read("UserInfo.kx.1.corrupt"), "one");
  EXPECT_EQ(dir.Read("UserInfo.kx.2.corrupt"), "two");
  EXPECT_FALSE(std::filesystem::exists(dir / "UserInfo.kx"));
}

TEST(FileTest, OnlyRegularFilesAreReadAndAFifoNeverBlocks) {
  fixtures::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder");
  for (const char* name : {"fifo", "folder"}) {
    try {
      File::ReadAllText(dir / name);
      ADD_FAILURE() << name;
    } catch (const engine::NotAFileError& e) {
      EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
