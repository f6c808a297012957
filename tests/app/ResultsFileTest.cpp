/*
 * Writes the results of sharded runs, reads them back and merges them, and checks that only the
 * files of one whole run are accepted. Shard builds from a RunHeader the exact records that shard
 * should hold; the tests write them as they are, or drop, repeat or forge some. Merge reads all
 * the files before it hands the parts to MergeResults, so a bad line is reported before any shards
 * are compared. The last test covers TablesDigest, a digest of a folder of design data.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/simulate/ResultsFile.h"
#include "fixtures/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A run of three players with two battles each, in two shards: the first holds players 0 and 2, the second player 1.
RunHeader RunOf(int shard, int of = 2) { return {3, 2, {shard, of}, 11, "1f2e3d4c5b6a7980", "abc123"}; }

// Records come in player then battle order, which the tests rely on when they cut some away. With
// seed 11, shard 1/2 gets players 0 and 2 with seeds 11 and 13, four records in all; shard 2/2
// gets the two records of player 1.
Results Shard(RunHeader header) {
  Results r{header, {}};
  for (int p = 0; p < header.players; ++p)
    if (header.shard.Holds(p))
      for (int b = 1; b <= header.battles; ++b)
        r.records.push_back({p, header.seed + static_cast<std::uint32_t>(p), b, "campaign", b == 1, 1, b, 1,
                             30.5f + static_cast<float>(p), 400 + p, 1, {}, {}, {}, {}, {}});
  return r;
}

// h is a copy, so a test can make one member differ without touching the header it started from.
RunHeader With(RunHeader h, const std::function<void(RunHeader&)>& change) {
  change(h);
  return h;
}

// A record line of player 0 in shard 1/2 with one member's text replaced.
std::string Forged(const std::string& member, const std::string& value) {
  std::string line = ToJsonLine(Shard(RunOf(1)).records[0]);
  // Steps over the name with its two quotes and colon: for seed, 4 + 3 characters. The old value
  // ends at the next comma or closing brace, so the member must hold a plain value with neither
  // inside it.
  auto at = line.find("\"" + member + "\":") + member.size() + 3;
  return line.substr(0, at) + value + line.substr(line.find_first_of(",}", at));
}

// Reads the files and merges them; the first error met, empty for a whole run.
std::string Merge(const std::vector<fs::path>& files, Results* whole = nullptr) {
  std::vector<ResultsPart> parts;
  try {
    for (const fs::path& f : files) parts.push_back({f.filename().string(), ReadResults(f.string())});
  } catch (const std::runtime_error& e) {
    // ReadResults throws while MergeResults fills error; callers get either one as the same kind
    // of string.
    return e.what();
  }
  std::string error;
  auto merged = MergeResults(parts, error);
  EXPECT_EQ(merged.has_value(), error.empty());
  if (merged && whole) *whole = *merged;
  return error;
}

TEST(ResultsFileTest, TheFilesOfExactlyOneWholeRunMergeInPlayerOrder) {
  fixtures::TempDir dir;
  WriteResults((dir / "b.jsonl").string(), Shard(RunOf(2)));
  WriteResults((dir / "a.jsonl").string(), Shard(RunOf(1)));
  EXPECT_EQ(ReadResults((dir / "a.jsonl").string()), Shard(RunOf(1)));
  int files = 0;
  for ([[maybe_unused]] auto& entry : fs::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 2) << "no temporary file is left";
  Results whole;
  // Shard 2 is given first; the merged order must not depend on that.
  ASSERT_EQ(Merge({dir / "b.jsonl", dir / "a.jsonl"}, &whole), "");
  EXPECT_EQ(whole, Shard(RunOf(1, 1))) << "one shard holding every player, in player then battle order";
  // The text up to the first line break is the header. RunOf sets neither battlesPerDay nor
  // persona, so these show the defaults of RunHeader.
  EXPECT_EQ(ResultsText(whole).substr(0, ResultsText(whole).find('\n')),
            R"({"run":"lanebattle","players":3,"battles":2,"shard":"1/1","seed":11,"tables":"1f2e3d4c5b6a7980",)"
            R"("build":"abc123","battlesPerDay":0,"persona":"free"})");
}

TEST(ResultsFileTest, ASetThatIsNotOneWholeRunIsRefusedNamingWhatIsMissingOrForeign) {
  fixtures::TempDir dir;
  WriteResults((dir / "1.jsonl").string(), Shard(RunOf(1)));
  WriteResults((dir / "2.jsonl").string(), Shard(RunOf(2)));
  WriteResults((dir / "copy.jsonl").string(), Shard(RunOf(1)));
  WriteResults((dir / "seed.jsonl").string(), Shard(With(RunOf(2), [](RunHeader& h) { h.seed = 12; })));
  WriteResults((dir / "tables.jsonl").string(), Shard(With(RunOf(2), [](RunHeader& h) { h.tables = "99"; })));
  WriteResults((dir / "build.jsonl").string(), Shard(With(RunOf(2), [](RunHeader& h) { h.build = "def456"; })));
  WriteResults((dir / "thirds.jsonl").string(), Shard(RunOf(2, 3)));
  // Loses battle 2 of player 1, the last record of the shard.
  Results shorter = Shard(RunOf(2));
  shorter.records.pop_back();
  WriteResults((dir / "short.jsonl").string(), shorter);
  // Two records fewer take away player 2 altogether.
  Results lacking = Shard(RunOf(1));
  lacking.records.pop_back();
  lacking.records.pop_back();
  WriteResults((dir / "lacking.jsonl").string(), lacking);
  // Keeps battle 2 of player 1 but not battle 1, so the count alone would not tell it from the
  // short file.
  Results gap = Shard(RunOf(2));
  gap.records.erase(gap.records.begin());
  WriteResults((dir / "gap.jsonl").string(), gap);
  Results twice = Shard(RunOf(2));
  twice.records.push_back(twice.records.back());
  WriteResults((dir / "twice.jsonl").string(), twice);
  const std::string header1 = ToJsonLine(RunOf(1)) + "\n";
  dir.Write("empty.jsonl", "");
  fs::create_directory(dir / "folder.jsonl");
  ASSERT_EQ(mkfifo((dir / "fifo.jsonl").c_str(), 0600), 0);  // a decoy: nothing ever writes it
  dir.Write("old.jsonl", ToJsonLine(Shard(RunOf(1)).records[0]) + "\n");
  dir.Write("player.jsonl", header1 + Forged("player", "4294967299") + "\n");
  // This is 2^64 - 1, which would turn into -1 in a signed 64-bit number.
  dir.Write("coins.jsonl", header1 + Forged("coins", "18446744073709551615") + "\n");
  dir.Write("negative.jsonl", header1 + Forged("coins", "-5") + "\n");
  // Fits a double but not a float.
  dir.Write("seconds.jsonl", header1 + Forged("seconds", "1e300") + "\n");
  dir.Write("kind.jsonl", header1 + Forged("kind", "\"<b>\"") + "\n");
  // A well-formed record, but of player 1, whose place is shard 2/2.
  dir.Write("wrongshard.jsonl", header1 + ToJsonLine(Shard(RunOf(2)).records[0]) + "\n");
  dir.Write("wrongseed.jsonl", header1 + Forged("seed", "99") + "\n");
  // 4294967299 is 2^32 + 3: cut to 32 bits it would pass for this run's three players.
  dir.Write("players.jsonl", R"({"run":"lanebattle","players":4294967299,"battles":2,"shard":"1/2","seed":11,)"
                             R"("tables":"t","build":"b"})"
                             "\n");
  dir.Write("member.jsonl", ToJsonLine(RunOf(1)).insert(1, R"("mood":"x",)") + "\n");
  // One byte past the bound, which is 1024 x 1024 bytes.
  dir.Write("long.jsonl", header1 + std::string(kMaxResultsLine + 1, ' ') + "\n");

  struct Case {
    std::vector<std::string> files;
    std::string says;
  };
  // With two files at odds, the message names the later one and sets its value against the first
  // one's. A file with a bad line can be given alone, since reading fails before any merge.
  for (const Case& c : std::vector<Case>{
           {{"1.jsonl"}, "shard 2/2 is missing"},
           {{"2.jsonl"}, "shard 1/2 is missing"},
           {{"1.jsonl", "copy.jsonl", "2.jsonl"}, "shard 1/2 is given twice: 1.jsonl and copy.jsonl"},
           {{"1.jsonl", "seed.jsonl"}, "seed.jsonl is from another run: seed 12, where 1.jsonl has seed 11"},
           {{"1.jsonl", "tables.jsonl"}, "tables.jsonl is from another run: tables 99, where 1.jsonl has tables 1f2e"},
           {{"1.jsonl", "build.jsonl"}, "is from another run: build def456, where 1.jsonl has build abc123"},
           {{"1.jsonl", "thirds.jsonl"}, "thirds.jsonl is from another run: 3 shards, where 1.jsonl has 2 shards"},
           {{"1.jsonl", "short.jsonl"}, "short.jsonl (shard 2/2) is not whole: player 1 has 1 of 2 battles"},
           {{"lacking.jsonl", "2.jsonl"}, "lacking.jsonl (shard 1/2) is not whole: player 2 is missing"},
           {{"1.jsonl", "gap.jsonl"}, "gap.jsonl (shard 2/2) is not whole: player 1 lacks battle 1"},
           {{"1.jsonl", "twice.jsonl"}, "twice.jsonl (shard 2/2) is not whole: player 1 has battle 2 twice"},
           {{"1.jsonl", "empty.jsonl"}, "empty.jsonl is empty: no run header"},
           {{"1.jsonl", "folder.jsonl"}, "folder.jsonl: a folder, not a results file"},
           {{"1.jsonl", "fifo.jsonl"}, "fifo.jsonl: not a regular file"},
           {{"old.jsonl"}, "old.jsonl line 1: not a run header"},
           {{"player.jsonl"}, "line 2: player 4294967299 is out of range"},
           {{"coins.jsonl"}, "line 2: coins 18446744073709551615 is out of range"},
           {{"negative.jsonl"}, "line 2: coins -5 is out of range"},
           {{"seconds.jsonl"}, "line 2: seconds: number out of float range"},
           {{"kind.jsonl"}, "line 2: kind is not a word"},
           {{"wrongshard.jsonl"}, "line 2: player 1 is not in shard 1/2"},
           {{"wrongseed.jsonl"}, "line 2: player 0 has seed 99, not the run's 11"},
           {{"players.jsonl"}, "line 1: run header: players 4294967299 is out of range"},
           {{"member.jsonl"}, "line 1: run header: unknown member mood"},
           {{"long.jsonl"}, "long.jsonl: a line longer than 1048576 bytes"},
       }) {
    std::vector<fs::path> files;
    for (const std::string& f : c.files) files.push_back(dir / f);
    std::string error = Merge(files);
    // The message may hold more, such as the temporary folder's path, so only the telling part is
    // searched for.
    EXPECT_NE(error.find(c.says), std::string::npos) << c.files.back() << ": " << error;
  }
}

TEST(ResultsFileTest, TheTablesDigestFollowsTheDesignDataAndNothingElse) {
  fixtures::TempDir dir;
  dir.Write("a/GameData.One.json", R"({"cost": 10})");
  dir.Write("a/Two.json", "[]");
  dir.Write("same/Two.json", "[]");
  dir.Write("same/GameData.One.json", R"({"cost": 10})");
  dir.Write("same/notes.txt", "not a table");
  dir.Write("edited/GameData.One.json", R"({"cost": 8})");
  dir.Write("edited/Two.json", "[]");
  dir.Write("renamed/GameData.Uno.json", R"({"cost": 10})");
  dir.Write("renamed/Two.json", "[]");
  // The folder "same" holds the tables of "a" written in the other order, plus a file that is no
  // table, and neither may count. "edited" changes one cost and "renamed" only a file name, and
  // both must change the digest.
  const std::string digest = TablesDigest((dir / "a").string());
  EXPECT_EQ(digest.size(), 16u);
  EXPECT_EQ(TablesDigest((dir / "same").string()), digest);
  EXPECT_NE(TablesDigest((dir / "edited").string()), digest);
  EXPECT_NE(TablesDigest((dir / "renamed").string()), digest);
  // A missing folder throws and does not pass for an empty set of tables.
  EXPECT_THROW(TablesDigest((dir / "none").string()), std::runtime_error);
}

}  // namespace
