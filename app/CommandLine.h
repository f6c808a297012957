#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/HostOptions.h"
#include "app/autoplay/Persona.h"

enum class HostCommand { Idle, Play, Autoplay, Simulate, Merge, Compare };

// The largest balance run the command line takes; a results file with more is refused too.
inline constexpr int kMaxPlayers = 1000000;
inline constexpr int kMaxBattles = 100000;

struct PlayOptions {
  std::string script;        // empty: standard input
  bool logToStderr = false;  // the game's log on the error output instead of the data folder's log file
};

struct AutoplayOptions {
  int battles = 30;
  int battlesPerDay = 0;  // battles of one day's session, then the player is away until the next day; 0: one sitting
  Persona persona = Persona::Free;
  std::string report;  // JSON lines, one per battle; empty: none
};

// This run's share of the players: those whose index (from 0) is index-1 modulo count.
struct Shard {
  int index = 1;
  int count = 1;
  bool Holds(int player) const { return player % count == index - 1; }
  bool operator==(const Shard&) const = default;
};
// "K/M" with 1 <= K <= M, and back.
std::optional<Shard> ParseShard(const std::string& text);
std::string ShardText(const Shard& shard);

struct SimulateOptions {
  int players = 10;
  int battles = 30;
  int jobs = 1;
  int battlesPerDay = 0;  // handed to every worker, as the persona is
  Persona persona = Persona::Free;
  Shard shard;
  std::string out;
  std::string html;  // empty: no page
};

struct MergeOptions {
  std::vector<std::string> inputs;
  std::string out;
  std::string html;
};

struct CompareOptions {
  std::string base, changed;  // results files
  std::string html;
};

struct CommandLine {
  HostCommand command = HostCommand::Idle;
  HostOptions host;
  PlayOptions play;
  AutoplayOptions autoplay;
  SimulateOptions simulate;
  MergeOptions merge;
  CompareOptions compare;
};

struct CommandLineResult {
  std::optional<CommandLine> line;  // empty: print `message` and end with `status`
  int status = 0;                   // 0 for help (to standard output), 2 for a bad command line
  std::string message;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
