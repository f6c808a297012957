#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

// The run a results file belongs to, held in its first line. Two files are parts of one run when every field but
// the shard's index is the same; a field added here joins the line, its reader and that comparison through the
// field table in RunHeader.cpp.
struct RunHeader {
  int players = 1;
  int battles = 0;         // each player's
  Shard shard;             // 1/1 for a whole run
  std::uint32_t seed = 0;  // the first player's; player p has seed + p
  std::string tables;      // digest of the design data the players loaded (TablesDigest)
  std::string build;       // the program that played them (BuildId)
  int battlesPerDay = 0;   // 0: every battle in one sitting
  Persona persona = Persona::Free;

  bool operator==(const RunHeader&) const = default;
};

// {"run":"lanebattle",<field>:<value>,...} in the field table's order.
std::string ToJsonLine(const RunHeader& header);
// A header line read back; none (with `error`) for a line that is not one, or one with a value out of range.
std::optional<RunHeader> RunHeaderFromJsonLine(const std::string& line, std::string& error);
// A field in which two headers differ, as each tells it ("seed 12", "seed 11").
struct RunDifference {
  std::string other, run;
};
// How `other` belongs to another run than `run`, field by field; the shard's index is not compared, its count is.
// Empty for parts of one run.
std::vector<RunDifference> RunDifferences(const RunHeader& run, const RunHeader& other);

// The digest of the design data in an assets folder: every data asset (the folder's JSON files) by name and bytes,
// so an edited table gives another digest. Throws std::runtime_error when one cannot be read.
std::string TablesDigest(const std::string& assetsFolder);
