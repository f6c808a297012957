#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Amounts of the resources by their names ("Coin", "Gem", ...).
using Amounts = std::map<std::string, std::int64_t>;
// Amounts by what earned or spent them ("battle", "draws", ...).
using AmountsBySource = std::map<std::string, Amounts>;

// Where the player stands: the two upgrade levels, its own and the enemy's age, the timeline.
struct PlayerLevels {
  int food = 0;
  int baseHp = 0;
  int playerAge = 0;
  int enemyAge = 0;
  int timeline = 0;

  bool operator==(const PlayerLevels&) const = default;
};

// The player's strength: the first unit of its line-up with every bonus, as it enters a battle.
struct PlayerPower {
  float damage = 0;
  float hp = 0;

  bool operator==(const PlayerPower&) const = default;
};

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
  // After the battle:
  int day = 1;  // the day of play the battle ended on, from 1
  Amounts balances;
  PlayerLevels levels;
  PlayerPower power;
  // Since the line before (the run's start for the first): balances moved by exactly earned minus spent.
  AmountsBySource earned;
  AmountsBySource spent;

  bool operator==(const BattleRecord&) const = default;
};

// One JSON object on one line, members in the order above.
std::string ToJsonLine(const BattleRecord& record);
// A report line read back; none (with `error`) for a line that is not a whole record.
std::optional<BattleRecord> FromJsonLine(const std::string& line, std::string& error);
