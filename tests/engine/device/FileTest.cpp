/*
 * Checks the file operations on real folders: whole-file replacement, appending, reading, and
 * setting corrupt files aside. Every test works in its own temporary folder. The cases cover what
 * is left on disk as well as what is returned, and look at paths where something other than a
 * regular file is in the way. A missing file reads as an empty optional, while a path of the wrong
 * kind throws.
 */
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

  // The first text is the longer one, so a write that did not replace the whole file would leave
  // its tail behind the second.
  File::WriteAllTextAtomic(path, "first, longer text");
  File::WriteAllTextAtomic(path, "second");

  EXPECT_EQ(File::ReadAllText(path), "second");
  EXPECT_FALSE(std::filesystem::exists(dir / "Save/UserInfo.kx.tmp"));
}

TEST(FileTest, AFailedWriteLeavesNothingBehindAndSaysWhere) {
  fixtures::TempDir dir;
  // The folder is not empty, so a rename over it cannot succeed and its content shows whether it
  // was touched.
  std::filesystem::create_directories(dir / "settings.json/inside");  // a folder where the file goes
  try {
    File::WriteAllTextAtomic(dir / "settings.json", "new");
    FAIL() << "expected FileError";
  } catch (const engine::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "settings.json/inside"));
  // The one entry is the settings.json folder itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);  // no temporary file left
}

// Anything but a plain file where a write goes: at the file's own name every operation refuses it without
// touching what it leads to and without waiting; at a temporary name (older builds used "<name>.tmp") it no longer
// blocks the write, and a plain file there, left by an interrupted write, is removed.
TEST(FileTest, LinksFifosAndFoldersAreNeverWrittenThroughOrWaitedOn) {
  // What is put in the way, and below at which name. The numeric values appear in the failure
  // label, so "1/0" is a fifo at the target.
  enum class Plant { Link, Fifo, Folder, PlainFile };
  enum class At { Target, OldTemporary, NewTemporary };
  struct Case {
    Plant plant;
    At at;
  };
  const Case cases[] = {{Plant::Link, At::Target},
                        {Plant::Fifo, At::Target},
                        {Plant::Folder, At::Target},
                        {Plant::Link, At::OldTemporary},
                        {Plant::Fifo, At::OldTemporary},
                        {Plant::Folder, At::OldTemporary},
                        {Plant::PlainFile, At::OldTemporary},
                        {Plant::PlainFile, At::NewTemporary},
                        {Plant::Link, At::NewTemporary}};
  for (const Case& c : cases) {
    fixtures::TempDir dir;
    // The link points at this file; its text must be unchanged after every case, which shows that
    // no write went through the link.
    dir.Write("decoy", "outside");
    const auto target = dir / "Save/UserInfo.kx";
    const auto planted = c.at == At::Target         ? target
                         : c.at == At::OldTemporary ? dir / "Save/UserInfo.kx.tmp"
                                                    : dir / "Save/UserInfo.kx.tmp.1.2";
    // The Save folder has to exist before anything can be planted in it; the write would otherwise
    // have created it itself.
    std::filesystem::create_directories(planted.parent_path());
    switch (c.plant) {
      case Plant::Link:
        std::filesystem::create_symlink(dir / "decoy", planted);
        break;
      case Plant::Fifo:
        ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
        break;
      case Plant::Folder:
        std::filesystem::create_directories(planted / "inside");
        break;
      case Plant::PlainFile:
        // The path is cut back to its part below the temporary folder, for example
        // "Save/UserInfo.kx.tmp".
        dir.Write(planted.lexically_relative(dir.Path()).string(), "half a save");
        break;
    }
    const std::string label = std::to_string(static_cast<int>(c.plant)) + "/" + std::to_string(static_cast<int>(c.at));
    if (c.at == At::Target) {
      // The unary plus turns each lambda into a plain function pointer; without it the three would
      // have different types and could not share one list.
      for (auto operation : {+[](const std::filesystem::path& p) { File::WriteAllTextAtomic(p, "save"); },
                             +[](const std::filesystem::path& p) { File::AppendText(p, "event\n"); },
                             +[](const std::filesystem::path& p) { File::ReadAllText(p); }}) {
        try {
          operation(target);
          // Reached only when the operation returned normally, which is a failure here; the loop
          // goes on to the next one.
          ADD_FAILURE() << label;
        } catch (const engine::NotAFileError& e) {
          EXPECT_NE(std::string(e.what()).find(target.string() + "': not a regular file"), std::string::npos)
              << e.what();
        }
      }
    } else {
      File::WriteAllTextAtomic(target, "save");
      EXPECT_EQ(File::ReadAllText(target), "save") << label;
      // symlink_status looks at the link itself and does not follow it. Only the plain file is
      // cleared away; a link, fifo or folder has to be left in place.
      EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(planted)), c.plant != Plant::PlainFile)
          << label;
    }
    EXPECT_EQ(dir.Read("decoy"), "outside") << label;
  }
}

TEST(FileTest, AppendCreatesTheFileAndAddsToIt) {
  fixtures::TempDir dir;
  File::AppendText(dir / "logs/analytics.jsonl", "one\n");
  File::AppendText(dir / "logs/analytics.jsonl", "two\n");
  EXPECT_EQ(dir.Read("logs/analytics.jsonl"), "one\ntwo\n");
}

// Setting a file aside moves it, so the original name is free again and the second file can be
// written there. The second copy must take number 2 and leave the first as it was.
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
  // Nobody opens the other end of this fifo, so an ordinary blocking open for reading would wait
  // without end.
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
