#pragma once
#include <string>
#include <vector>

#include "app/autoplay/BattleRecord.h"

// Reads a results file (one record per line). Throws std::runtime_error naming the file and line of a line that is
// not a record, or a file that cannot be read.
std::vector<BattleRecord> ReadResults(const std::string& path);
// Writes through a temporary file renamed over `path`, so a results file is never seen half written. Throws
// std::runtime_error when it cannot be written.
void WriteResults(const std::string& path, const std::vector<BattleRecord>& records);
// Writes a file (a results file, a page) through a temporary file renamed over `path`, so it is never seen half
// written. Throws std::runtime_error when it cannot be written.
void WriteWholeFile(const std::string& path, const std::string& text);
// Joins the parts of one run in player then battle order. A whole run has players 0..P-1, each with battles 1..N:
// a repeated battle, a missing player (a shard left out) or a player with fewer battles is refused with `error`.
std::vector<BattleRecord> MergeResults(const std::vector<std::vector<BattleRecord>>& parts, std::string& error);
