#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/BattleRecord.h"
#include "app/simulate/BalanceSummary.h"
#include "app/simulate/ResultsFile.h"

// One measure in two runs: the medians over their players and whether the difference is larger than the runs' own
// spread between players (the middle halves, 25th to 75th percentile, of the two runs' players do not overlap).
struct Compared {
  double base = 0, changed = 0;
  bool beyondSpread = false;
  bool inBase = true, inChanged = true;  // false: no player of that run was measured there (a stage never fought)
  double Difference() const { return changed - base; }
};

struct StageComparison {
  std::string kind;
  int timeline = 0, age = 0;
  int baseBattles = 0, changedBattles = 0;
  Compared winRate, seconds, coins;  // per player: its win rate, median length and median coins there
};

// The battles before a player's own age first stood at a stage; a player that never got there counts the whole run.
struct ReachComparison {
  int timeline = 0, age = 0;
  int basePlayers = 0, changedPlayers = 0;  // that reached it
  Compared battles;
};

struct RunComparison {
  RunHeader baseRun, changedRun;
  BalanceSummary base, changed;
  std::vector<StageComparison> stages;
  std::vector<ReachComparison> reach;
};

// Compares two runs of the same length and battles a day; none, with `refusal`, for runs that differ in either.
// Compares two runs of the same length and battles a day (as their headers tell); none, with `refusal`, for runs
// that differ in either.
std::optional<RunComparison> CompareRuns(const Results& base, const Results& changed, std::string& refusal);
std::string ComparisonTable(const RunComparison& comparison);
// Both runs on one self-contained page: the table and their progression and balance curves overlaid.
std::string ComparisonPage(const RunComparison& comparison);
