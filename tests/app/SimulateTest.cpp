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
  int status = -1;
  std::string out, err;
};

std::string Quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

Ran Shell(const fixtures::TempDir& dir, const std::string& command) {
  Ran r;
  int raw = std::system(
      (command + " > " + Quoted((dir / "out.txt").string()) + " 2> " + Quoted((dir / "err.txt").string())).c_str());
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
  for (const char* name : {"a", "b"})
    runs.push_back(Program(dir, {"autoplay", "--battles", "3", "--seed", "5", "--data-dir", (dir / name).string(),
                                 "--report", (dir / (std::string(name) + ".jsonl")).string()}));
  for (const Ran& r : runs) ASSERT_EQ(r.status, 0) << r.err;
  auto report = ReadResults((dir / "a.jsonl").string());
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(report[2].battle, 3);
  EXPECT_EQ(dir.Read("b.jsonl"), dir.Read("a.jsonl"));
  EXPECT_NE(runs[0].out.find("battle 3: campaign "), std::string::npos) << runs[0].out;
}

TEST(SimulateTest, WorkersShareTheRunWithoutChangingItsResults) {
  fixtures::TempDir dir;
  Ran one = Program(dir, SimulateArgs(dir, "one.jsonl", {"--jobs", "1"}));
  ASSERT_EQ(one.status, 0) << one.err;
  Ran four = Program(dir, SimulateArgs(dir, "four.jsonl", {"--jobs", "4", "--html", (dir / "run.html").string()}));
  ASSERT_EQ(four.status, 0) << four.err;
  auto results = ReadResults((dir / "one.jsonl").string());
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].seed, 11u);
  EXPECT_EQ(results[7].player, 3);
  EXPECT_EQ(results[7].seed, 14u);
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
  Ran shards = Shell(dir, "parallel --halt now,fail=1 " + Quoted(LANEBATTLE_PROGRAM) +
                              " simulate --players 4 --battles 2 --seed 11 --jobs 1 "
                              "--shard {}/3 --out " +
                              Quoted(shardOut) + " ::: 1 2 3");
  ASSERT_EQ(shards.status, 0) << shards.err;
  EXPECT_EQ(ReadResults((dir / "shard-3.jsonl").string()).size(), 2u) << "player 2 alone";
  std::vector<std::string> merge{"merge", "--out", (dir / "merged.jsonl").string()};
  for (int k = 1; k <= 3; ++k) merge.push_back((dir / ("shard-" + std::to_string(k) + ".jsonl")).string());
  Ran merged = Program(dir, merge);
  ASSERT_EQ(merged.status, 0) << merged.err;
  EXPECT_EQ(dir.Read("merged.jsonl"), dir.Read("whole.jsonl"));
  EXPECT_EQ(merged.out, whole.out);

  merge.pop_back();
  Ran partial = Program(dir, merge);
  EXPECT_EQ(partial.status, 1);
  EXPECT_NE(partial.err.find("player 2 is missing"), std::string::npos) << partial.err;
}

TEST(SimulateTest, AWorkerThatFailsFailsTheRunWithItsCauseAndWritesNoResults) {
  fixtures::TempDir dir;
  dir.Write("settings.json",
            "{}");  // no save cipher key: every worker's start-up fails
  Ran r =
      Program(dir, SimulateArgs(dir, "failed.jsonl", {"--jobs", "2", "--config", (dir / "settings.json").string()}));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("simulate failed, no results written: worker of player "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("ended with status 1: lanebattle: start-up failed: "
                       "setting saveCrypto"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "failed.jsonl"));
}

// The children of a process, from the kernel's list.
std::vector<pid_t> Children(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<pid_t> out;
  for (pid_t child; in >> child;) out.push_back(child);
  return out;
}

TEST(SimulateTest, AKilledWorkerFailsTheRunAndWritesNoResults) {
  fixtures::TempDir dir;
  const std::string out = (dir / "killed.jsonl").string(), err = (dir / "err.txt").string();
  pid_t run = fork();
  ASSERT_GE(run, 0);
  if (run == 0) {
    freopen(err.c_str(), "w", stderr);
    freopen("/dev/null", "w", stdout);
    execl(LANEBATTLE_PROGRAM, LANEBATTLE_PROGRAM, "simulate", "--players", "1", "--battles", "100000", "--jobs", "1",
          "--out", out.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Ready once the run has started its worker: a hundred thousand battles keep
  // it busy until it is killed.
  std::vector<pid_t> workers;
  while ((workers = Children(run)).empty()) {
    ASSERT_EQ(waitpid(run, nullptr, WNOHANG), 0) << "the run ended before starting a worker";
    usleep(1000);
  }
  kill(workers[0], SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(run, &status, 0), run);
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
