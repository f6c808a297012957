/*
 * Turns the program's arguments into one CommandLine, or into a message and an exit status when
 * there is nothing to run. CLI11 is given references into the fields of that CommandLine, so the
 * parse fills it in place and a field whose option is left out keeps its default. After the parse
 * come the steps CLI11 is not asked to do: naming the chosen sub-command, refusing the idle run's
 * options beside one, and turning the shard's text into numbers.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <sstream>
#include <thread>

namespace {

// True only when the whole text is one int. from_chars stops at the first character that does not
// fit, so "3x" fails on the end check; an empty text, a leading space or plus sign, and an
// overflow fail through ec. After a failure `out` may still have changed ("3x" leaves 3), so
// callers must drop it.
bool ParseWhole(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The returned text is the error, and an empty one accepts the value. The eof test refuses what
// follows the number: "5s" reads 5 but stops at the "s", short of the end.
const CLI::Validator kFiniteNonNegative(
    [](std::string& text) -> std::string {
      double v = 0;
      std::istringstream in(text);
      if (!(in >> v) || !in.eof() || !std::isfinite(v) || v < 0) return "needs a number of seconds, 0 or more";
      return "";
    },
    "SECONDS");

void AddCommonOptions(CLI::App& app, HostOptions& o) {
  app.add_option("--data-dir", o.dataDir, "persistent data folder (saves, settings)")->capture_default_str();
  app.add_option("--assets", o.assetsDir, "design data and other assets; default the shipped assets");
  app.add_option("--config", o.configFile, "settings file; default the shipped config");
  app.add_option("--seed", o.seed, "seed of the random source (a simulation's first player)")->capture_default_str();
  static const std::map<std::string, bool> yesNo{{"yes", true}, {"no", false}};
  // Turned round against yesNo because the field it fills says that the sign-in fails: "ok" has to
  // store false.
  static const std::map<std::string, bool> okFail{{"ok", false}, {"fail", true}};
  app.add_option("--ads-ready", o.sdk.adsReady, "simulated rewarded ads fill or not; default yes")
      ->transform(CLI::CheckedTransformer(yesNo))
      ->option_text("yes|no");
  app.add_option("--store-ready", o.sdk.storeReady, "simulated store initialises or not; default yes")
      ->transform(CLI::CheckedTransformer(yesNo))
      ->option_text("yes|no");
  // Left out, the optional stays empty, which is not the same as "buy": SheetUnlessAnswered can
  // still turn an empty answer into the sheet, while HostSession takes one that is still empty as
  // Buy.
  app.add_option("--store-answer", o.sdk.storeAnswer,
                 "simulated store answers every purchase so, at once; default: play and autoplay (so simulate's "
                 "players) show the store's purchase sheet, where the bot's spender buys and its other personas "
                 "cancel; the idle run buys")
      ->transform(CLI::CheckedTransformer(StoreAnswerNames()))
      ->option_text("buy|cancel|fail|defer");
  app.add_option("--sign-in", o.sdk.signInFails, "simulated anonymous sign-in succeeds or is refused; default ok")
      ->transform(CLI::CheckedTransformer(okFail))
      ->option_text("ok|fail");
}

// The player an auto-play plays as: how many battles a day, and its persona.
void AddPlayerKind(CLI::App& sub, int& battlesPerDay, Persona& persona) {
  // The range starts at 1, so 0, which means one sitting, comes only from leaving the option out.
  sub.add_option("--battles-per-day", battlesPerDay, "battles of one day's session; default all in one sitting")
      ->check(CLI::Range(1, 100000));
  sub.add_option("--persona", persona,
                 "free (no ads, no purchases), ads (takes the ad rewards) or spender; default free")
      ->transform(CLI::CheckedTransformer(PersonaNames()))
      ->option_text("free|ads|spender");
}

void AddSimulateOptions(CLI::App& sub, SimulateOptions& s, std::string& shardText) {
  // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1. It is set
  // before the parse so that a given --jobs overwrites it.
  s.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  sub.add_option("--players", s.players, "new players, seeds from --seed on")
      ->check(CLI::Range(1, kMaxPlayers))
      ->capture_default_str();
  sub.add_option("--battles", s.battles, "battles each player plays")
      ->check(CLI::Range(1, kMaxBattles))
      ->capture_default_str();
  AddPlayerKind(sub, s.battlesPerDay, s.persona);
  sub.add_option("--jobs", s.jobs, "worker processes; default the number of processors")->check(CLI::Range(1, 1024));
  // The validator only tests the text, which stays a string here; ParseCommandLine turns it into
  // the Shard once the parse has succeeded.
  sub.add_option("--shard", shardText, "run only share K of M of the players")
      ->check(CLI::Validator(
          [](std::string& text) { return ParseShard(text) ? std::string() : std::string("needs K/M, 1 <= K <= M"); },
          "K/M"));
  sub.add_option("--out", s.out, "results, one JSON line per battle")->required();
  sub.add_option("--html", s.html, "the summary as one self-contained page");
}

}  // namespace

// "2/4" gives index 2 of count 4, which Holds players 1, 5, 9 and so on, counted from 0. "5/4",
// "0/4", "/4" and "1/2/3" all give nullopt, the last because "2/3" is not a whole number.
std::optional<Shard> ParseShard(const std::string& text) {
  auto slash = text.find('/');
  Shard s;
  // The test for a missing slash must stay first: without a slash, slash + 1 wraps to 0 and the
  // second substr would read the whole text as the count.
  if (slash == std::string::npos || !ParseWhole(std::string_view(text).substr(0, slash), s.index) ||
      !ParseWhole(std::string_view(text).substr(slash + 1), s.count) || s.count < 1 || s.index < 1 || s.index > s.count)
    return std::nullopt;
  return s;
}

// Written from the numbers, so a shard given as "02/4" comes back as "2/4".
std::string ShardText(const Shard& shard) { return std::to_string(shard.index) + "/" + std::to_string(shard.count); }

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  CLI::App app("Plays the lane-battle game headless.", "lanebattle");
  app.fallthrough();  // the common options may follow the sub-command
  // None at all is allowed and means the idle run; two are refused.
  app.require_subcommand(0, 1);
  AddCommonOptions(app, line.host);
  // The option pointers are kept because the value alone cannot tell a typed 60 from the default
  // 60; count() can.
  auto* seconds = app.add_option("--seconds", line.host.seconds, "without a sub-command: game seconds to run idle")
                      ->check(kFiniteNonNegative)
                      ->capture_default_str();
  auto* realtime = app.add_flag("--realtime", line.host.realtime, "without a sub-command: pace to the wall clock");

  auto* play = app.add_subcommand("play", "play the game as text: taps, waits, the back key");
  play->add_option("--script", line.play.script, "read the commands from this file instead of standard input")
      ->check(CLI::ExistingFile);
  static const std::map<std::string, bool> logTo{{"file", false}, {"stderr", true}};
  play->add_option("--log", line.play.logToStderr,
                   "the game's log lines: the data folder's lanebattle.log (default) or the error output")
      ->transform(CLI::CheckedTransformer(logTo))
      ->option_text("file|stderr");

  auto* autoplay = app.add_subcommand("autoplay", "a bot plays the game through its screens");
  autoplay->add_option("--battles", line.autoplay.battles, "battles to play")
      ->check(CLI::Range(1, kMaxBattles))
      ->capture_default_str();
  AddPlayerKind(*autoplay, line.autoplay.battlesPerDay, line.autoplay.persona);
  autoplay->add_option("--report", line.autoplay.report, "write one JSON line per battle to this file");

  auto* simulate = app.add_subcommand("simulate", "balance run: many new players auto-play in worker processes");
  std::string shardText;
  AddSimulateOptions(*simulate, line.simulate, shardText);

  auto* merge = app.add_subcommand("merge", "merge the result files of a run's shards and summarise them");
  merge->add_option("files", line.merge.inputs, "result files of the shards")->required();
  merge->add_option("--out", line.merge.out, "merged results")->required();
  merge->add_option("--html", line.merge.html, "the summary as one self-contained page");

  auto* compare = app.add_subcommand("compare", "two runs' results side by side: what an edit changed");
  compare->add_option("base", line.compare.base, "results of the run before the edit")->required();
  compare->add_option("changed", line.compare.changed, "results of the run after it")->required();
  compare->add_option("--html", line.compare.html, "the comparison as one self-contained page");

  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes its arguments last first
  // The help exceptions derive from ParseError, so their handlers have to come before its own;
  // otherwise asking for help would end with status 2 like a bad command line.
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // A sub-command's help also lists the options every sub-command takes.
    if (auto chosen = app.get_subcommands(); !chosen.empty())
      return {std::nullopt, 0,
              chosen.front()->help() + "\nThe options every sub-command takes:" +
                  CLI::Formatter().make_groups(&app, CLI::AppFormatMode::Normal)};
    return {std::nullopt, 0, app.help()};
  } catch (const CLI::CallForAllHelp&) {
    return {std::nullopt, 0, app.help("", CLI::AppFormatMode::All)};
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, 2, e.what()};
  }
  // At most one of these holds, and with none the command keeps its default, Idle.
  if (play->parsed()) line.command = HostCommand::Play;
  if (autoplay->parsed()) line.command = HostCommand::Autoplay;
  if (simulate->parsed()) line.command = HostCommand::Simulate;
  if (merge->parsed()) line.command = HostCommand::Merge;
  if (compare->parsed()) line.command = HostCommand::Compare;
  // Both options belong to the app itself, and fallthrough lets them through after a sub-command,
  // so the rule has to be enforced here. "play --seconds 60" is refused although 60 is the
  // default; when both are given the message names --seconds.
  if (line.command != HostCommand::Idle && (seconds->count() > 0 || realtime->count() > 0))
    return {std::nullopt, 2,
            std::string(seconds->count() > 0 ? "--seconds" : "--realtime") + " applies only without a sub-command"};
  // The validator has already passed this text through ParseShard, so the optional holds a value.
  // Without --shard the default 1/1 stays, which holds every player, since player % 1 is 0.
  if (!shardText.empty()) line.simulate.shard = *ParseShard(shardText);
  return {line, 0, ""};
}
