#pragma once
#include <string>
#include <vector>

#include "app/autoplay/BattleRecord.h"
#include "app/simulate/RunCurves.h"

// The median and 90th percentile of some values, by nearest rank (the median of an even count is the lower one).
struct Spread {
  double median = 0;
  double p90 = 0;
};
Spread SpreadOf(std::vector<double> values);

// The battles of one kind fought at one age of one timeline.
struct StageRow {
  std::string kind;
  int timeline = 0;
  int age = 0;
  int battles = 0;
  int wins = 0;
  Spread seconds;
  Spread coins;
  double WinRate() const { return battles ? static_cast<double>(wins) / battles : 0; }
};

// How many battles players fought before their own age first stood at an age of a timeline.
struct ReachRow {
  int timeline = 0;
  int age = 0;
  int players = 0;  // that reached it
  Spread battles;
};

struct BalanceSummary {
  int players = 0;
  int battles = 0;
  std::vector<StageRow> stages;  // campaign first, then by kind, timeline and age
  std::vector<ReachRow> reach;   // by timeline and age
  Spread seconds;                // of every battle
  Spread coins;
  RunCurves curves;
};

BalanceSummary Summarise(const std::vector<BattleRecord>& records);
// The summary as a plain-text table.
std::string SummaryTable(const BalanceSummary& summary);
