#pragma once
#include <cstdint>
#include <optional>
#include <string>

// One battle an auto-player fought, as its report line holds it.
struct BattleRecord {
  int player = 0;          // the player's index in a balance run; 0 for a lone auto-play
  std::uint32_t seed = 0;  // the player's seed
  int battle = 0;          // 1 for the player's first battle
  std::string kind;        // "campaign", "zombie", "legend", "boss", "monster"
  bool won = false;
  int timeline = 0;        // the player's timeline when the battle started
  int age = 0;             // the age fought (the enemy's, or the dungeon's stage)
  int playerAge = 0;       // the player's own age when the battle started
  float seconds = 0;       // game seconds from the start to the end of the fight
  std::int64_t coins = 0;  // coins the battle earned

  bool operator==(const BattleRecord&) const = default;
};

// One JSON object on one line, members in the order above.
std::string ToJsonLine(const BattleRecord& record);
// A report line read back; none (with `error`) for a line that is not a whole record.
std::optional<BattleRecord> FromJsonLine(const std::string& line, std::string& error);
