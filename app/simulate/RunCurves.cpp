/*
 * Turns a run's battle records into the series its charts draw. CurvesOf first groups the records
 * by player in battle order and sorts the distinct stages into a list, so that a stage becomes a
 * number a curve can plot. It then gathers the players' values under each battle or day and
 * reduces each group to percentile bands, while money totals, battle lengths and win counts are
 * added up straight from the records. The stage list must be complete before an index is taken
 * from it.
 */
#include "app/simulate/RunCurves.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Rows of one player, in battle order: the records come in player then battle order.
std::vector<std::vector<const BattleRecord*>> ByPlayer(const std::vector<BattleRecord>& records) {
  std::map<int, std::vector<const BattleRecord*>> players;
  for (const BattleRecord& r : records) players[r.player].push_back(&r);
  std::vector<std::vector<const BattleRecord*>> out;
  for (auto& [player, rows] : players) {
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->battle < b->battle; });
    out.push_back(std::move(rows));
  }
  return out;
}

// x -> the players' values there, as bands.
std::vector<CurvePoint> Curve(const std::map<int, std::vector<double>>& values) {
  std::vector<CurvePoint> out;
  // The count goes with the band because players with fewer battles or days drop out at later x
  // values.
  for (const auto& [x, v] : values) out.push_back({x, BandOf(v), static_cast<int>(v.size())});
  return out;
}

}  // namespace

// The rank is p times the count, rounded up and counted from 1: 0.9 of 4 values gives 3.6, so the
// 4th value at index 3. The clamp keeps p = 0 on the first value.
double NearestRank(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  auto r = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(r, 1, sorted.size()) - 1];
}

Band BandOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {NearestRank(values, 0.1), NearestRank(values, 0.5), NearestRank(values, 0.9)};
}

std::string StageName(std::pair<int, int> stage) {
  return "T" + std::to_string(stage.first) + " A" + std::to_string(stage.second);
}

RunCurves CurvesOf(const std::vector<BattleRecord>& records) {
  RunCurves c;
  const auto players = ByPlayer(records);
  std::set<std::pair<int, int>> stages;
  for (const BattleRecord& r : records) stages.insert({r.levels.timeline, r.levels.playerAge});
  c.stages.assign(stages.begin(), stages.end());
  // The search finds an exact match, since the list was built from these same records. With stages
  // T1 A1, T1 A2 and T2 A1, the last one plots as 2.
  auto stageIndex = [&](const BattleRecord& r) {
    return static_cast<double>(
        std::lower_bound(c.stages.begin(), c.stages.end(), std::pair{r.levels.timeline, r.levels.playerAge}) -
        c.stages.begin());
  };
  std::map<int, std::vector<double>> byBattle, byDay;
  std::map<std::string, std::map<int, std::vector<double>>> balances;
  std::set<std::string> held;
  for (const auto& rows : players) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const BattleRecord& r = *rows[i];
      byBattle[r.battle].push_back(stageIndex(r));
      c.days = std::max(c.days, r.day);
      for (const auto& [name, amount] : r.balances)
        if (amount != 0) held.insert(name);
      // Relies on the rows being in battle order: for days 1, 1, 2 the second and third rows are
      // kept.
      if (i + 1 < rows.size() && rows[i + 1]->day == r.day) continue;  // not the day's last battle
      byDay[r.day].push_back(stageIndex(r));
      for (const auto& [name, amount] : r.balances) balances[name][r.day].push_back(static_cast<double>(amount));
    }
  }
  c.progressByBattle = Curve(byBattle);
  c.progressByDay = Curve(byDay);
  for (const std::string& name : held) c.balanceByDay[name] = Curve(balances[name]);

  // Averages are over every player, also those who never touched a currency; 1 avoids a division
  // by zero in an empty run.
  const double perPlayer = players.empty() ? 1 : static_cast<double>(players.size());
  for (const BattleRecord& r : records) {
    for (const auto& [source, amounts] : r.earned)
      for (const auto& [name, amount] : amounts) c.earned[name][source] += static_cast<double>(amount) / perPlayer;
    for (const auto& [source, amounts] : r.spent)
      for (const auto& [name, amount] : amounts) c.spent[name][source] += static_cast<double>(amount) / perPlayer;
    // With bins of 10 seconds, a battle of 27.5 seconds falls in bin 2. Growing the list fills the
    // skipped bins with 0.
    const auto bin = static_cast<std::size_t>(std::max(0.0, std::floor(r.seconds / c.binSeconds)));
    if (c.lengthBins.size() <= bin) c.lengthBins.resize(bin + 1);
    ++c.lengthBins[bin];
    if (r.kind == "campaign") {
      auto& [battles, wins] = c.ageWins[{r.playerAge, r.age}];
      ++battles;
      wins += r.won;
    }
  }
  for (const auto& rows : players) {
    // The last element is the furthest timeline, so a player who came to 3 is counted under 1, 2
    // and 3.
    std::set<int> timelines;
    for (const BattleRecord* r : rows) timelines.insert(std::max(r->timeline, r->levels.timeline));
    // Reaching a timeline passes through every one before it.
    if (!timelines.empty())
      for (int t = 1; t <= *timelines.rbegin(); ++t) ++c.reachedTimeline[t];
  }
  return c;
}
