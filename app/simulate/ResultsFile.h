#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/BattleRecord.h"
#include "app/simulate/RunHeader.h"

// A results file: the run it belongs to, then one record per battle.
struct Results {
  RunHeader header;
  std::vector<BattleRecord> records;

  bool operator==(const Results&) const = default;
};

// A results file's longest line; a longer one is refused rather than read into memory.
inline constexpr std::size_t kMaxResultsLine = 1 << 20;

// Reads a results file: its run header, then its records, each checked against the header while it is read (a
// player of the run that the file's shard holds, a battle of the run, that player's seed). Throws
// std::runtime_error naming the file (and the line) for a file that is missing, not a regular file, empty, or holds
// a line that is not a record of its run.
Results ReadResults(const std::string& path);
// The file's text: the header line, then a line per record.
std::string ResultsText(const Results& results);
// Writes ResultsText through a temporary file renamed over `path`, so a results file is never seen half written.
// Throws std::runtime_error when it cannot be written.
void WriteResults(const std::string& path, const Results& results);
// What the records lack to be the whole of their shard (each player the shard holds with battles 1..N, once):
// empty when they are whole.
std::string MissingFrom(const Results& results);

// A results file as read, with its name for the messages.
struct ResultsPart {
  std::string file;
  Results results;
};
// Joins the files of exactly one whole run in player then battle order: every file of the same run (the header but
// its shard index), each shard of it once and none missing, each whole. Anything else is refused with `error`
// naming what is missing or foreign and where.
std::optional<Results> MergeResults(const std::vector<ResultsPart>& parts, std::string& error);
