/*
 * Runs the built program in child processes and checks its exit status, its printed text and the
 * files it leaves, for autoplay, simulate and merge. Most tests go through Program, which quotes
 * the arguments and passes them to Shell, which catches both output streams in the test's own
 * temporary folder. Results must not depend on how the work is split, so runs with one worker,
 * several workers or merged shards are compared byte for byte. The last test forks by itself,
 * because it has to find and kill a worker while the run is still going.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/simulate/ResultsFile.h"
#include "fixtures/TempDir.h"

namespace {

// The program run as a user or a batch runner runs it, through the shell.
struct Ran {
  // -1 is no real exit status; it stands for a command that did not end normally.
  int status = -1;
  std::string out, err;
};

// Single quotes keep the shell from reading anything inside them except another single quote. That
// one closes the string, adds an escaped quote and opens the string again, so it's becomes
// 'it'\''s'.
std::string Quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Each call overwrites out.txt and err.txt in the folder, so their text is copied into the result
// before another command can run.
Ran Shell(const fixtures::TempDir& dir, const std::string& command) {
  Ran r;
  int raw = std::system(
      (command + " > " + Quoted((dir / "out.txt").string()) + " 2> " + Quoted((dir / "err.txt").string())).c_str());
  // std::system returns a wait status, not an exit status: on Linux a program that exits with 1
  // gives 256 here.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = dir.Read("out.txt");
  r.err = dir.Read("err.txt");
  return r;
}

Ran Program(const fixtures::TempDir& dir, const std::vector<std::string>& args) {
  std::string command = Quoted(LANEBATTLE_PROGRAM);
  for (auto& a : args) command += " " + Quoted(a);
  return Shell(dir, command);
}

// The common part gives 4 players with 2 battles each, so a whole run has 8 records. The extra
// arguments go last.
std::vector<std::string> SimulateArgs(const fixtures::TempDir& dir, const std::string& out,
                                      std::vector<std::string> more) {
  std::vector<std::string> args{"simulate", "--players", "4",     "--battles",         "2",
                                "--seed",   "11",        "--out", (dir / out).string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(AutoplayTest, OneSeedPlaysTheSameGameTwice) {
  fixtures::TempDir dir;
  std::vector<Ran> runs;
  // Each run has its own data folder, so the second starts as a new player and does not go on from
  // the first one's save.
  for (const char* name : {"a", "b"})
    runs.push_back(Program(dir, {"autoplay", "--battles", "3", "--seed", "5", "--data-dir", (dir / name).string(),
                                 "--report", (dir / (std::string(name) + ".jsonl")).string()}));
  for (const Ran& r : runs) ASSERT_EQ(r.status, 0) << r.err;
  auto report = ReadResults((dir / "a.jsonl").string());
  ASSERT_EQ(report.records.size(), 3u);
  EXPECT_EQ(report.records[2].battle, 3);
  EXPECT_EQ(report.header.seed, 5u);
  EXPECT_EQ(report.header.battles, 3);
  EXPECT_EQ(MissingFrom(report), "");
  EXPECT_EQ(dir.Read("b.jsonl"), dir.Read("a.jsonl"));
  EXPECT_NE(runs[0].out.find("battle 3: campaign "), std::string::npos) << runs[0].out;
}

TEST(SimulateTest, WorkersShareTheRunWithoutChangingItsResults) {
  fixtures::TempDir dir;
  // A battle a day: each worker's game also passes the nights.
  Ran one = Program(dir, SimulateArgs(dir, "one.jsonl", {"--jobs", "1", "--battles-per-day", "1"}));
  ASSERT_EQ(one.status, 0) << one.err;
  // The page is asked for in this run only, so the comparisons below also show that --html changes
  // neither the results nor the printed text.
  Ran four =
      Program(dir, SimulateArgs(dir, "four.jsonl",
                                {"--jobs", "4", "--battles-per-day", "1", "--html", (dir / "run.html").string()}));
  ASSERT_EQ(four.status, 0) << four.err;
  auto results = ReadResults((dir / "one.jsonl").string());
  ASSERT_EQ(results.records.size(), 8u);
  // A player's seed is the run's seed plus its index: 11 for player 0 and 14 for player 3. Records
  // go player by player, so index 7 is the second battle of player 3.
  EXPECT_EQ(results.records[0].seed, 11u);
  EXPECT_EQ(results.records[7].player, 3);
  EXPECT_EQ(results.records[7].seed, 14u);
  // The program's build id is its own: this test binary may have been linked at another build.
  EXPECT_FALSE(results.header.build.empty());
  // The build is taken from the results themselves and so matches itself; the comparison is about
  // the other header fields.
  EXPECT_EQ(results.header, (RunHeader{4, 2, {}, 11, TablesDigest(LB_SOURCE_DIR "/assets"), results.header.build, 1}));
  EXPECT_EQ(results.records[7].day, 2);
  EXPECT_EQ(dir.Read("four.jsonl"), dir.Read("one.jsonl"));
  EXPECT_EQ(four.out, one.out);
  EXPECT_NE(one.out.find("4 players, 8 battles"), std::string::npos) << one.out;
  EXPECT_NE(dir.Read("run.html").find("<svg id=\"win-rate\""), std::string::npos);
}

TEST(SimulateTest, ShardsRunThroughGnuParallelMergeIntoTheWholeRun) {
  fixtures::TempDir dir;
  Ran whole = Program(dir, SimulateArgs(dir, "whole.jsonl", {"--jobs", "2"}));
  ASSERT_EQ(whole.status, 0) << whole.err;
  std::string shardOut = (dir / "shard-{}.jsonl").string();
  // GNU parallel puts 1, 2 and 3 in place of the braces, both in the shard number and in the file
  // name, so no two shards write to one file. The halt option stops the remaining jobs at the
  // first failure and makes the status non-zero.
  Ran shards = Shell(dir, "parallel --halt now,fail=1 " + Quoted(LANEBATTLE_PROGRAM) +
                              " simulate --players 4 --battles 2 --seed 11 --jobs 1 "
                              "--shard {}/3 --out " +
                              Quoted(shardOut) + " ::: 1 2 3");
  ASSERT_EQ(shards.status, 0) << shards.err;
  // One player with two battles makes two records; the other three players are in shards 1 and 2.
  EXPECT_EQ(ReadResults((dir / "shard-3.jsonl").string()).records.size(), 2u) << "player 2 alone";
  std::vector<std::string> merge{"merge", "--out", (dir / "merged.jsonl").string()};
  for (int k = 1; k <= 3; ++k) merge.push_back((dir / ("shard-" + std::to_string(k) + ".jsonl")).string());
  Ran merged = Program(dir, merge);
  ASSERT_EQ(merged.status, 0) << merged.err;
  EXPECT_EQ(dir.Read("merged.jsonl"), dir.Read("whole.jsonl"));
  EXPECT_EQ(merged.out, whole.out);

  // Takes shard 3 off the end of the list, so the merge sees only two of the three parts.
  merge.pop_back();
  Ran partial = Program(dir, merge);
  EXPECT_EQ(partial.status, 1);
  EXPECT_NE(partial.err.find("shard 3/3 is missing"), std::string::npos) << partial.err;
}

TEST(SimulateTest, AWorkerThatFailsFailsTheRunWithItsCauseAndWritesNoResults) {
  fixtures::TempDir dir;
  dir.Write("settings.json",
            "{}");  // no save cipher key: every worker's start-up fails
  Ran r =
      Program(dir, SimulateArgs(dir, "failed.jsonl", {"--jobs", "2", "--config", (dir / "settings.json").string()}));
  EXPECT_EQ(r.status, 1);
  // The player's number is left out because two workers fail side by side and either may be the
  // one reported.
  EXPECT_NE(r.err.find("simulate failed, no results written: worker of player "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("ended with status 1: lanebattle: start-up failed: "
                       "setting saveCrypto"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "failed.jsonl"));
}

TEST(SimulateTest, ACommandThatCannotWriteItsOutputsFailsSayingWhatItWroteAndWhatNot) {
  fixtures::TempDir dir;
  std::filesystem::create_directory(dir / "folder");
  dir.Write("keep.jsonl", "kept");
  // Two names for one file: the clash shows only when the link is followed, not when the paths are
  // compared as text.
  std::filesystem::create_symlink(dir / "keep.jsonl", dir / "keep-link.html");
  // With its ending the name has 305 characters, over the usual limit of 255, and the failure
  // comes only after the results have been written.
  const std::string tooLong = (dir / (std::string(300, 'p') + ".html")).string();  // a name no file system takes
  struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> says;
  };
  // On Linux /dev/full can be opened, but writing to it fails as on a full disk. The last case
  // alone expects status 1, because its results are already written when the page fails.
  for (const Case& c : std::vector<Case>{
           {SimulateArgs(dir, "same.jsonl", {"--html", (dir / "same.jsonl").string()}),
            2,
            {"--out and --html name one file"}},
           {SimulateArgs(dir, "keep.jsonl", {"--html", (dir / "keep-link.html").string()}),
            2,
            {"--out and --html name one file"}},
           {SimulateArgs(dir, "run.jsonl", {"--html", (dir / "folder").string()}), 2, {"is a folder"}},
           {{"merge", (dir / "keep.jsonl").string(), "--out", (dir / "keep.jsonl").string()},
            2,
            {"is one of the files read"}},
           {{"autoplay", "--battles", "1", "--data-dir", (dir / "data").string(), "--report", "/dev/full"},
            2,
            {"cannot write the report /dev/full: No space left on device"}},
           {{"simulate", "--players", "1", "--battles", "1", "--out", (dir / "late.jsonl").string(), "--html", tooLong},
            1,
            {"simulate: wrote the results to " + (dir / "late.jsonl").string(),
             "simulate: could not write the page: "}},
       }) {
    Ran r = Program(dir, c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
    for (const std::string& said : c.says) EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
  }
  // The refused commands must leave existing files as they were and create no new results, while
  // the results written before the failed page stay readable.
  EXPECT_EQ(dir.Read("keep.jsonl"), "kept");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
  EXPECT_FALSE(std::filesystem::exists(dir / "same.jsonl"));
  EXPECT_EQ(ReadResults((dir / "late.jsonl").string()).records.size(), 1u);
}

// The children of a process, from the kernel's list.
std::vector<pid_t> Children(pid_t pid) {
  // The list covers children started by the main thread. If the process is gone the file cannot be
  // opened and the result is empty.
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<pid_t> out;
  for (pid_t child; in >> child;) out.push_back(child);
  return out;
}

TEST(SimulateTest, AKilledWorkerFailsTheRunAndWritesNoResults) {
  fixtures::TempDir dir;
  const std::string out = (dir / "killed.jsonl").string(), err = (dir / "err.txt").string();
  // Shell would block until the run ends and gives no process id, so the program is started by
  // hand here.
  pid_t run = fork();
  ASSERT_GE(run, 0);
  if (run == 0) {
    freopen(err.c_str(), "w", stderr);
    freopen("/dev/null", "w", stdout);
    execl(LANEBATTLE_PROGRAM, LANEBATTLE_PROGRAM, "simulate", "--players", "1", "--battles", "100000", "--jobs", "1",
          "--out", out.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails. Without it the child would carry on as a second copy of the
    // test; _exit also skips the cleanup that belongs to the parent.
    _exit(127);
  }
  // Ready once the run has started its worker: a hundred thousand battles keep
  // it busy until it is killed.
  std::vector<pid_t> workers;
  while ((workers = Children(run)).empty()) {
    // With WNOHANG, waitpid returns 0 while the run is alive. If the run ends early the test fails
    // here and does not loop forever.
    ASSERT_EQ(waitpid(run, nullptr, WNOHANG), 0) << "the run ended before starting a worker";
    usleep(1000);
  }
  // SIGKILL cannot be caught, so the worker has no chance to report anything and the run must
  // learn of its death by itself.
  kill(workers[0], SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(run, &status, 0), run);
  // Only the worker dies by a signal; the run itself has to end normally with status 1.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::string said = dir.Read("err.txt");
  EXPECT_NE(said.find("no results written: worker of player 0 (seed 1) was "
                      "killed by signal 9"),
            std::string::npos)
      << said;
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
