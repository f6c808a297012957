#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/BattleRecord.h"

// The p-th fraction (0.5 the median) of sorted values, by nearest rank; 0 for none.
double NearestRank(const std::vector<double>& sorted, double p);

// The 10th, 50th and 90th percentile of some values, by nearest rank.
struct Band {
  double p10 = 0, median = 0, p90 = 0;
};
Band BandOf(std::vector<double> values);

// A band of the players' values at one x (a battle, a day).
struct CurvePoint {
  int x = 0;
  Band band;
  int players = 0;
};

// A run over time: progression, balances, the economy's sources and sinks, the battles' lengths, the win rate by
// the two ages and how far the players came.
struct RunCurves {
  int days = 0;  // of the longest player
  // Every stage (timeline and the player's own age) a player stood at after a battle, in order; the progression
  // curves give a stage's index in this list.
  std::vector<std::pair<int, int>> stages;
  std::vector<CurvePoint> progressByBattle;
  std::vector<CurvePoint> progressByDay;  // after a day's last battle
  // Each currency a player held some of at a day's end, by name; its balance then.
  std::map<std::string, std::vector<CurvePoint>> balanceByDay;
  // Per player over the run, by currency then source.
  std::map<std::string, std::map<std::string, double>> earned, spent;
  // Battle lengths in bins of binSeconds from 0.
  double binSeconds = 10;
  std::vector<int> lengthBins;
  // Campaign battles by (the player's own age, the enemy's age): battles and wins.
  std::map<std::pair<int, int>, std::pair<int, int>> ageWins;
  // Players who reached each timeline.
  std::map<int, int> reachedTimeline;
};

RunCurves CurvesOf(const std::vector<BattleRecord>& records);
// A stage as the charts and tables name it, "T2 A3".
std::string StageName(std::pair<int, int> stage);
