#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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

TEST(SimulateTest, AWorkerThatFailsFailsTheRunWithItsCauseAndWritesNoResults) {
  fixtures::TempDir dir;
  dir.Write("settings.json", "{}");  // no save cipher key: every worker's start-up fails
  Ran r =
      Program(dir, SimulateArgs(dir, "failed.jsonl", {"--jobs", "2", "--config", (dir / "settings.json").string()}));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("simulate failed, no results written: worker of player "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("ended with status 1: lanebattle: start-up failed: setting saveCrypto"), std::string::npos)
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "failed.jsonl"));
}

}  // namespace
