/*
 * Reads, writes, checks and joins results files, which hold one JSON line for the run header and
 * one per battle. ReadResults takes bounded lines from LineReader, needs the header first, and
 * holds each later record against it through Foreign. MergeResults compares the headers, the shard
 * indices and, through MissingFrom, the completeness of each part before it joins any records.
 * Reading and writing throw on failure, while MissingFrom and MergeResults hand back a text.
 */
#include "app/simulate/ResultsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/device/File.h"

namespace {

// Reads a file line by line, each bounded by kMaxResultsLine. Opened without blocking, so a FIFO named as a
// results file is refused instead of waited on.
class LineReader {
 public:
  explicit LineReader(const std::string& path) : path(path) {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) Fail(std::strerror(errno));
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the very one that is
    // read.
    if (::fstat(fd, &info) != 0) Fail(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) Fail("a folder, not a results file");
    if (!S_ISREG(info.st_mode)) Fail("not a regular file");
  }
  ~LineReader() { ::close(fd); }
  // The destructor closes fd, so a copy would close the same descriptor twice.
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line without its line break; false at the end of the file.
  bool Next(std::string& line) {
    // A line can span several buffers: pieces are appended here until a line break turns up or the
    // file ends.
    line.clear();
    while (true) {
      if (at == held.size()) {
        // A last line without a break still counts. "a\nb" gives "a", then "b" once a read returns
        // nothing, then false, because `line` was cleared and the buffer is empty.
        if (ended) return !line.empty();
        Fill();
        continue;
      }
      auto end = held.find('\n', at);
      std::size_t stop = end == std::string::npos ? held.size() : end;
      line.append(held, at, stop - at);
      at = end == std::string::npos ? held.size() : end + 1;
      // Tested after each piece, so a file without line breaks is given up at most one buffer past
      // the limit.
      if (line.size() > kMaxResultsLine) Fail("a line longer than " + std::to_string(kMaxResultsLine) + " bytes");
      if (end != std::string::npos) return true;
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const {
    throw std::runtime_error("cannot read " + path + ": " + reason);
  }

  // Overwrites the buffer, so it may run only when `at` has reached its end. A read interrupted by
  // a signal is repeated; a read of 0 bytes marks the end of the file.
  void Fill() {
    held.resize(1 << 16);
    at = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, held.data(), held.size())) < 0 && errno == EINTR) {
    }
    if (got < 0) Fail(std::strerror(errno));
    held.resize(static_cast<std::size_t>(got));
    ended = got == 0;
  }

  std::string path;
  int fd = -1;
  std::string held;
  std::size_t at = 0;
  bool ended = false;
};

// The record belongs to the run and the shard of its file.
std::string Foreign(const BattleRecord& r, const RunHeader& h) {
  // Players count from 0, so a run of 10 holds 0 to 9; battles count from 1, so the run's length
  // is itself a valid battle number below.
  if (r.player >= h.players)
    return "player " + std::to_string(r.player) + " is not in a run of " + std::to_string(h.players) + " players";
  if (!h.shard.Holds(r.player)) return "player " + std::to_string(r.player) + " is not in shard " + ShardText(h.shard);
  if (r.battle > h.battles)
    return "battle " + std::to_string(r.battle) + " is past the run's " + std::to_string(h.battles);
  // Each player's seed is the run's seed plus the player's number, cut to 32 bits: run seed 100
  // gives player 7 seed 107.
  if (r.seed != static_cast<std::uint32_t>(h.seed + static_cast<std::uint32_t>(r.player)))
    return "player " + std::to_string(r.player) + " has seed " + std::to_string(r.seed) + ", not the run's " +
           std::to_string(h.seed + static_cast<std::uint32_t>(r.player));
  return "";
}

bool InRunOrder(const BattleRecord& a, const BattleRecord& b) {
  return a.player != b.player ? a.player < b.player : a.battle < b.battle;
}

// "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return out;
}

}  // namespace

Results ReadResults(const std::string& path) {
  LineReader in(path);
  Results results;
  std::string line, error;
  int number = 0;
  // Returns the exception for the caller to throw; `number` is captured by reference, so the
  // message names the line being read.
  auto fail = [&](const std::string& why) -> std::runtime_error {
    return std::runtime_error(path + " line " + std::to_string(number) + ": " + why);
  };
  bool headed = false;
  while (in.Next(line)) {
    ++number;
    // Blank lines are skipped but counted, which keeps the reported line numbers true to the file.
    if (line.empty()) continue;
    if (!headed) {
      auto header = RunHeaderFromJsonLine(line, error);
      if (!header) throw fail(error);
      results.header = *header;
      headed = true;
      continue;
    }
    auto record = FromJsonLine(line, error);
    if (!record) throw fail(error);
    if (auto foreign = Foreign(*record, results.header); !foreign.empty()) throw fail(foreign);
    results.records.push_back(*record);
  }
  // Reached also when the file holds nothing but blank lines.
  if (!headed) throw std::runtime_error(path + " is empty: no run header");
  return results;
}

std::string ResultsText(const Results& results) {
  std::string text = ToJsonLine(results.header) + "\n";
  for (const BattleRecord& r : results.records) text += ToJsonLine(r) + "\n";
  return text;
}

void WriteResults(const std::string& path, const Results& results) {
  // Turns the file layer's error into std::runtime_error, the type ReadResults throws too.
  try {
    engine::File::WriteAllTextAtomic(path, ResultsText(results));
  } catch (const engine::FileError& e) {
    throw std::runtime_error(e.what());
  }
}

std::string MissingFrom(const Results& results) {
  // Sorts a copy, then moves `next` through it in step with the player loop. The records must
  // already fit the header, as ReadResults ensures: one of a player outside the shard would hold
  // `next` in place and make later players look missing.
  std::vector<BattleRecord> records = results.records;
  std::stable_sort(records.begin(), records.end(), InRunOrder);
  const RunHeader& h = results.header;
  auto next = records.begin();
  for (int player = 0; player < h.players; ++player) {
    if (!h.shard.Holds(player)) continue;
    int battles = 0;
    for (; next != records.end() && next->player == player; ++next) {
      // `battles` is the last number accepted, so one no higher is a repeat and one that skips
      // ahead leaves a gap: 1, 2, 2 reports battle 2 twice, and 1, 3 reports that 2 is lacking.
      if (next->battle <= battles)
        return "player " + std::to_string(player) + " has battle " + std::to_string(next->battle) + " twice";
      if (next->battle != battles + 1)
        return "player " + std::to_string(player) + " lacks battle " + std::to_string(battles + 1);
      ++battles;
    }
    if (battles == 0) return "player " + std::to_string(player) + " is missing";
    if (battles != h.battles)
      return "player " + std::to_string(player) + " has " + std::to_string(battles) + " of " +
             std::to_string(h.battles) + " battles";
  }
  return "";
}

std::optional<Results> MergeResults(const std::vector<ResultsPart>& parts, std::string& error) {
  if (parts.empty()) {
    error = "no results files";
    return std::nullopt;
  }
  const ResultsPart& first = parts.front();
  // Points into `parts`, which outlives the map.
  std::map<int, const ResultsPart*> byShard;
  for (const ResultsPart& part : parts) {
    auto differences = RunDifferences(first.results.header, part.results.header);
    if (!differences.empty()) {
      std::vector<std::string> theirs, ours;
      for (auto& d : differences) {
        theirs.push_back(d.other);
        ours.push_back(d.run);
      }
      error = part.file + " is from another run: " + Listed(theirs) + ", where " + first.file + " has " + Listed(ours);
      return std::nullopt;
    }
    const Shard& shard = part.results.header.shard;
    // emplace leaves an existing entry alone, so on a repeat `it` still names the earlier file for
    // the message.
    auto [it, fresh] = byShard.emplace(shard.index, &part);
    if (!fresh) {
      error = "shard " + ShardText(shard) + " is given twice: " + it->second->file + " and " + part.file;
      return std::nullopt;
    }
    if (auto missing = MissingFrom(part.results); !missing.empty()) {
      error = part.file + " (shard " + ShardText(shard) + ") is not whole: " + missing;
      return std::nullopt;
    }
  }
  // A copy whose index runs from 1 to the count. The first header's count serves for all parts,
  // since differing runs were refused above.
  Shard shard = first.results.header.shard;
  std::vector<std::string> missing;
  for (shard.index = 1; shard.index <= shard.count; ++shard.index)
    if (!byShard.count(shard.index)) missing.push_back(ShardText(shard));
  if (!missing.empty()) {
    error = (missing.size() == 1 ? "shard " : "shards ") + Listed(missing) + (missing.size() == 1 ? " is" : " are") +
            " missing";
    return std::nullopt;
  }
  Results whole{first.results.header, {}};
  // The first file's shard would describe only a part of the joined records, so the header gets a
  // default one.
  whole.header.shard = {};
  for (const ResultsPart& part : parts)
    whole.records.insert(whole.records.end(), part.results.records.begin(), part.results.records.end());
  // Parts were appended in the caller's order; sorting brings the records into player then battle
  // order.
  std::sort(whole.records.begin(), whole.records.end(), InRunOrder);
  return whole;
}
