/*
 * Writes, reads and compares the header line that ties a results file to its run, and digests the
 * design tables for it. One table of fields drives all three jobs: ToJsonLine calls each field's
 * writer, RunHeaderFromJsonLine its reader, and RunDifferences compares the texts the fields give
 * for two headers. Readers report a bad value by throwing, which RunHeaderFromJsonLine turns into
 * its error text. TablesDigest stands apart and supplies the value of the tables field.
 */
#include "app/simulate/RunHeader.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

#include "app/simulate/CheckedJson.h"
#include "engine/device/File.h"
#include "engine/io/Digest.h"

namespace {

using engine::json::Json;

constexpr const char* kMarker = "run";
constexpr const char* kProgram = "lanebattle";

// One member of the header line: how it is written, read back (throwing for a bad value) and told apart between
// two runs ("seed 11").
struct Field {
  // The pointer is kept as it is and captured by the functions below, so it must outlive the
  // static table; string literals do.
  const char* key;
  std::function<Json(const RunHeader&)> write;
  std::function<void(RunHeader&, const Json&)> read;
  // Two runs are compared by this text alone, so whatever it leaves out does not count as a
  // difference.
  std::function<std::string(const RunHeader&)> ofRun;
};

// The value is cast to T after WholeMember has been given the bounds, so low and high must fit in
// T or the cast could change the number.
template <class T>
Field Whole(const char* key, T RunHeader::*member, std::int64_t low, std::int64_t high) {
  return {key, [=](const RunHeader& h) { return Json(h.*member); },
          [=](RunHeader& h, const Json& line) { h.*member = static_cast<T>(WholeMember(line, key, low, high)); },
          [=](const RunHeader& h) { return std::string(key) + " " + std::to_string(h.*member); }};
}

Field Text(const char* key, std::string RunHeader::*member) {
  return {key, [=](const RunHeader& h) { return Json(h.*member); },
          [=](RunHeader& h, const Json& line) { h.*member = TextMember(line, key); },
          [=](const RunHeader& h) { return std::string(key) + " " + h.*member; }};
}

// Shards of one run share their count; each holds its own index.
Field ShardOf(const char* key) {
  return {key, [](const RunHeader& h) { return Json(ShardText(h.shard)); },
          [=](RunHeader& h, const Json& line) {
            auto shard = ParseShard(TextMember(line, key));
            if (!shard) throw std::runtime_error(std::string(key) + " is not K/M with 1 <= K <= M");
            h.shard = *shard;
          },
          [](const RunHeader& h) { return std::to_string(h.shard.count) + " shards"; }};
}

Field PersonaOf(const char* key) {
  return {key, [](const RunHeader& h) { return Json(NameOf(h.persona)); },
          [=](RunHeader& h, const Json& line) {
            // The map goes from name to persona, so an unknown name ends here instead of falling
            // back to the default persona.
            auto it = PersonaNames().find(TextMember(line, key));
            if (it == PersonaNames().end()) throw std::runtime_error(std::string(key) + " is not free, ads or spender");
            h.persona = it->second;
          },
          [=](const RunHeader& h) { return std::string(key) + " " + NameOf(h.persona); }};
}

// Built once, at the first call. The order here is also the order of the differences, so a caller
// that shows just the first one shows the earliest differing field.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields{
      Whole("players", &RunHeader::players, 1, kMaxPlayers),
      Whole("battles", &RunHeader::battles, 1, kMaxBattles),
      ShardOf("shard"),
      Whole("seed", &RunHeader::seed, 0, std::numeric_limits<std::uint32_t>::max()),
      Text("tables", &RunHeader::tables),
      Text("build", &RunHeader::build),
      Whole("battlesPerDay", &RunHeader::battlesPerDay, 0, kMaxBattles),
      PersonaOf("persona"),
  };
  return fields;
}

}  // namespace

std::string ToJsonLine(const RunHeader& header) {
  Json line;
  line[kMarker] = kProgram;
  for (const Field& f : Fields()) line[f.key] = f.write(header);
  return engine::json::Dump(line);
}

std::optional<RunHeader> RunHeaderFromJsonLine(const std::string& line, std::string& error) {
  auto json = engine::json::TryParse(line, &error);
  if (!json) return std::nullopt;
  // Any other JSON is turned away here with a plain message, before the field readers could
  // complain about a single missing member.
  if (!json->is_object() || json->value(kMarker, Json()) != kProgram) {
    error = "not a run header (a results file starts with {\"run\":\"lanebattle\",...})";
    return std::nullopt;
  }
  try {
    RunHeader header;
    for (const Field& f : Fields()) f.read(header, *json);
    // A member without a table entry refuses the whole line; were it ignored, two runs that differ
    // in it would pass as one.
    for (const auto& member : json->items()) {
      const std::string& key = member.key();
      if (key != kMarker &&
          std::none_of(Fields().begin(), Fields().end(), [&](const Field& f) { return key == f.key; }))
        throw std::runtime_error("unknown member " + key);
    }
    return header;
  } catch (const std::exception& e) {
    error = std::string("run header: ") + e.what();
    return std::nullopt;
  }
}

// Shards 1/4 and 2/4 both read "4 shards" and do not differ, while 1/4 against 1/3 gives the pair
// "3 shards", "4 shards", with the other run's text first.
std::vector<RunDifference> RunDifferences(const RunHeader& run, const RunHeader& other) {
  std::vector<RunDifference> out;
  for (const Field& f : Fields())
    if (f.ofRun(run) != f.ofRun(other)) out.push_back({f.ofRun(other), f.ofRun(run)});
  return out;
}

std::string TablesDigest(const std::string& assetsFolder) {
  namespace fs = std::filesystem;
  // By name, so the order of the folder's listing does not change the digest.
  std::map<std::string, fs::path> assets;
  std::error_code ec;
  // Opening or advancing the listing reports through ec, which ends the loop and leads to the
  // exception below, so a listing cut short is not digested.
  for (fs::directory_iterator it(assetsFolder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) assets.emplace(it->path().filename(), it->path());
  if (ec) throw std::runtime_error("cannot list the tables in " + assetsFolder + ": " + ec.message());
  std::string all;
  for (const auto& [name, path] : assets) {
    std::string text;
    try {
      text = engine::File::ReadAllText(path).value_or("");
    } catch (const engine::FileError& e) {
      throw std::runtime_error(std::string("cannot read the tables: ") + e.what());
    }
    // Name and length before the bytes: no two different folders give the same stream.
    all += name + '\0' + std::to_string(text.size()) + '\0' + text;
  }
  // Keeps 16 hex digits, 64 bits of the hash. The text is compared as it stands, so another length
  // would make existing results files differ from new ones.
  return engine::crypto::Sha256Hex(all).substr(0, 16);
}
