/*
 * Checks the paths a run would write before it starts. CheckOutputs gets each output under its
 * option's name, together with the files the run reads, and answers an empty string or a message
 * naming the path or options at odds. One folder of planted files, links and a FIFO serves all the
 * cases, which works because the check itself writes nothing; the end of the test confirms that.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/simulate/Outputs.h"
#include "fixtures/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(OutputsTest, OutputsThatCannotBeWrittenWhereAskedAreRefusedBeforeTheRun) {
  fixtures::TempDir dir;
  dir.Write("old.jsonl", "old results");
  dir.Write("shard.jsonl", "a shard");
  fs::create_symlink(dir / "old.jsonl", dir / "link.html");
  fs::create_hard_link(dir / "old.jsonl", dir / "hard.html");
  fs::create_symlink(dir / "shard.jsonl", dir / "shard-link.jsonl");
  fs::create_directory(dir / "folder");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);  // a decoy: nothing reads it
  auto at = [&](const std::string& name) { return (dir / name).string(); };
  struct Case {
    std::string out, html;
    std::vector<std::string> inputs;
    std::string says;  // empty: accepted
  };
  // Two outputs count as one file by where they lead, not by spelling: folder/../run.jsonl is
  // run.jsonl although that file does not exist yet, and link.html and hard.html both reach
  // old.jsonl.
  for (const Case& c : std::vector<Case>{
           {at("run.jsonl"), at("run.html"), {}, ""},
           {at("old.jsonl"), "", {}, ""},
           {at("new/folder/run.jsonl"), at("new/run.html"), {}, ""},
           {at("run.jsonl"), at("run.jsonl"), {}, "--out and --html name one file"},
           {at("run.jsonl"), at("folder/../run.jsonl"), {}, "--out and --html name one file"},
           {at("old.jsonl"), at("link.html"), {}, "--out and --html name one file"},
           {at("old.jsonl"), at("hard.html"), {}, "--out and --html name one file"},
           {at("folder"), "", {}, "--out " + at("folder") + " is a folder"},
           {at("link.html"), "", {}, "--out " + at("link.html") + " is a link"},
           {at("run.jsonl"), at("fifo"), {}, "--html " + at("fifo") + " is not a regular file"},
           {at("old.jsonl/run.jsonl"), "", {}, at("old.jsonl") + " is not a folder"},
           {at("shard.jsonl"), "", {at("shard.jsonl")}, "--out " + at("shard.jsonl") + " is one of the files read"},
           {at("run.jsonl"), at("shard-link.jsonl"), {at("shard.jsonl")}, "is one of the files read"},
       }) {
    // An html path left empty is passed all the same and must be accepted as an output not asked
    // for.
    std::string error = CheckOutputs({{"--out", c.out}, {"--html", c.html}}, c.inputs);
    if (c.says.empty())
      EXPECT_EQ(error, "") << c.out << " " << c.html;
    else
      EXPECT_NE(error.find(c.says), std::string::npos) << c.out << " " << c.html << ": " << error;
  }
  // One case accepted old.jsonl as an output, so this shows that accepting a file does not empty
  // it.
  EXPECT_EQ(dir.Read("old.jsonl"), "old results");
  EXPECT_FALSE(fs::exists(dir / "new")) << "folders are made when the outputs are written, not when checked";
}

}  // namespace
