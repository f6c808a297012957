/*
 * Checks how argument lists become a CommandLine: which options are shared, which belong to one
 * sub-command, and what a refusal looks like. A successful parse carries a line; help and errors
 * carry none and differ by status, 0 for help and 2 for a bad argument, with the text in the
 * message. Most tests go through Parse, which expects success, while the refusal and help tests
 * call ParseCommandLine directly.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

CommandLine Parse(const std::vector<std::string>& args) {
  auto r = ParseCommandLine(args);
  EXPECT_TRUE(r.line) << r.message;
  // A failed parse is reported above, and the default value lets the test carry on without reading
  // an empty optional.
  return r.line.value_or(CommandLine{});
}

TEST(CommandLineTest, CommonOptionsGoBeforeOrAfterTheSubCommand) {
  // The same options on either side of the sub-command must give the same result. Only the ads
  // switch is turned off, so the store and sign-in checks below also show that the other SDK
  // defaults stay untouched.
  for (auto args : std::vector<std::vector<std::string>>{
           {"--data-dir", "d", "--assets", "a", "--config", "c.json", "--seed", "9", "--ads-ready", "no", "play"},
           {"play", "--data-dir", "d", "--assets", "a", "--config", "c.json", "--seed", "9", "--ads-ready", "no"}}) {
    CommandLine line = Parse(args);
    EXPECT_EQ(line.command, HostCommand::Play);
    EXPECT_EQ(line.host.dataDir, "d");
    EXPECT_EQ(line.host.assetsDir, "a");
    EXPECT_EQ(line.host.configFile, "c.json");
    EXPECT_EQ(line.host.seed, 9u);
    EXPECT_FALSE(line.host.sdk.adsReady);
    EXPECT_TRUE(line.host.sdk.storeReady);
    EXPECT_FALSE(line.host.sdk.signInFails);
    // Unset is a state of its own here, distinct from all four answers tried below.
    EXPECT_FALSE(line.host.sdk.storeAnswer) << "each sub-command's own default";
    EXPECT_FALSE(line.play.logToStderr);
  }
  using Answer = SdkOptions::StoreAnswer;
  for (auto [text, answer] : std::vector<std::pair<std::string, Answer>>{
           {"buy", Answer::Buy}, {"cancel", Answer::Cancel}, {"fail", Answer::Fail}, {"defer", Answer::Defer}})
    EXPECT_EQ(Parse({"play", "--store-answer", text, "--log", "stderr"}).host.sdk.storeAnswer, answer) << text;
  EXPECT_TRUE(Parse({"play", "--log", "stderr"}).play.logToStderr);
}

TEST(CommandLineTest, EachSubCommandReadsItsOwnOptions) {
  // With no sub-command named, the host idles; the length of the run and the real-time switch are
  // read in this form.
  CommandLine idle = Parse({"--seconds", "2.5", "--realtime", "--store-ready", "no", "--sign-in", "fail"});
  EXPECT_EQ(idle.command, HostCommand::Idle);
  EXPECT_FLOAT_EQ(idle.host.seconds, 2.5f);
  EXPECT_TRUE(idle.host.realtime);
  EXPECT_FALSE(idle.host.sdk.storeReady);
  EXPECT_TRUE(idle.host.sdk.signInFails);

  CommandLine autoplay = Parse({"autoplay", "--battles", "12", "--report", "r.jsonl"});
  EXPECT_EQ(autoplay.command, HostCommand::Autoplay);
  EXPECT_EQ(autoplay.autoplay.battles, 12);
  EXPECT_EQ(autoplay.autoplay.report, "r.jsonl");

  // The shard is written as index/count. The seed, though given after the sub-command, still lands
  // in the shared host options rather than in the simulate ones.
  CommandLine simulate = Parse({"simulate", "--players", "8", "--battles", "5", "--jobs", "3", "--shard", "2/4",
                                "--out", "o.jsonl", "--html", "s.html", "--seed", "100"});
  EXPECT_EQ(simulate.command, HostCommand::Simulate);
  EXPECT_EQ(simulate.simulate.players, 8);
  EXPECT_EQ(simulate.simulate.battles, 5);
  EXPECT_EQ(simulate.simulate.jobs, 3);
  EXPECT_EQ(simulate.simulate.shard.index, 2);
  EXPECT_EQ(simulate.simulate.shard.count, 4);
  EXPECT_EQ(simulate.simulate.out, "o.jsonl");
  EXPECT_EQ(simulate.simulate.html, "s.html");
  EXPECT_EQ(simulate.host.seed, 100u);

  // Arguments without a dash are the input files, kept in the order given.
  CommandLine merge = Parse({"merge", "a.jsonl", "b.jsonl", "--out", "m.jsonl"});
  EXPECT_EQ(merge.command, HostCommand::Merge);
  EXPECT_EQ(merge.merge.inputs, (std::vector<std::string>{"a.jsonl", "b.jsonl"}));
  EXPECT_EQ(merge.merge.out, "m.jsonl");
}

TEST(CommandLineTest, ABadOptionOrValueIsNamedWithStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    // Text the message must contain: the option at fault, the unknown command, or "files" when
    // merge has no inputs.
    std::string named;
  };
  // Beyond unreadable values, the cases cover limits and context: a negative seed, a shard index
  // above its count, zero battles or jobs, an option used under the wrong sub-command, and
  // simulate without its required output. The script case shows that an unreadable script is
  // refused while parsing, before any game starts.
  for (auto& c : std::vector<Case>{{{"--bogus"}, "--bogus"},
                                   {{"--seed"}, "--seed"},
                                   {{"--seed", "x"}, "--seed"},
                                   {{"--seed", "-1"}, "--seed"},
                                   {{"--seconds", "nan"}, "--seconds"},
                                   {{"--seconds", "-3"}, "--seconds"},
                                   {{"--data-dir"}, "--data-dir"},
                                   {{"--ads-ready", "maybe"}, "--ads-ready"},
                                   {{"--store-ready", "ok"}, "--store-ready"},
                                   {{"--sign-in", "yes"}, "--sign-in"},
                                   {{"--store-answer", "maybe"}, "--store-answer"},
                                   {{"play", "--log", "syslog"}, "--log"},
                                   {{"play", "--seconds", "3"}, "--seconds"},
                                   {{"play", "--script", "/nonexistent/script"}, "--script"},
                                   {{"autoplay", "--battles", "0"}, "--battles"},
                                   {{"simulate", "--players", "4"}, "--out"},
                                   {{"simulate", "--out", "o", "--shard", "5/4"}, "--shard"},
                                   {{"simulate", "--out", "o", "--shard", "1-4"}, "--shard"},
                                   {{"simulate", "--out", "o", "--jobs", "0"}, "--jobs"},
                                   {{"merge", "--out", "m"}, "files"},
                                   {{"fly"}, "fly"}}) {
    auto r = ParseCommandLine(c.args);
    EXPECT_FALSE(r.line) << c.args[0];
    EXPECT_EQ(r.status, 2) << c.args[0];
    EXPECT_NE(r.message.find(c.named), std::string::npos) << r.message;
  }
}

TEST(CommandLineTest, HelpListsTheSubCommandsAndTheirOptions) {
  auto main = ParseCommandLine({"--help"});
  // Help also yields no line, so a caller has to look at the status to tell it from an error.
  EXPECT_FALSE(main.line);
  EXPECT_EQ(main.status, 0);
  for (auto word : {"play", "autoplay", "simulate", "merge", "--data-dir", "--sign-in", "ok|fail"})
    EXPECT_NE(main.message.find(word), std::string::npos) << word;
  auto simulate = ParseCommandLine({"simulate", "--help"});
  EXPECT_EQ(simulate.status, 0);
  EXPECT_NE(simulate.message.find("--shard"), std::string::npos) << simulate.message;
  // A sub-command's help repeats the shared options, such as the data directory, next to its own.
  auto play = ParseCommandLine({"play", "--help"});
  EXPECT_EQ(play.status, 0);
  for (auto word : {"--script", "--log", "--data-dir", "--store-answer"})
    EXPECT_NE(play.message.find(word), std::string::npos) << word << " in " << play.message;
}

TEST(CommandLineTest, AShardHoldsEveryMthPlayer) {
  // The shard index counts from 1 but players count from 0, so shard 2 of 3 starts at player 1 and
  // then takes every third: 1, 4, 7.
  Shard second{2, 3};
  std::vector<int> held;
  for (int p = 0; p < 9; ++p)
    if (second.Holds(p)) held.push_back(p);
  EXPECT_EQ(held, (std::vector<int>{1, 4, 7}));
}

}  // namespace
