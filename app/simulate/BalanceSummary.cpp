/*
 * Condenses a run's battle records into rows per stage and per age reached, and prints them as a
 * padded text table. Summarise walks the records once, collecting values in ordered maps whose key
 * order becomes the row order, then reduces each group with SpreadOf. SummaryTable works only from
 * the finished BalanceSummary and adds the day section when the curves span more than one day.
 */
#include "app/simulate/BalanceSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace {

// Stands ahead of the kind's name in the stage key, so campaign rows lead and the other kinds
// follow by name.
int KindOrder(const std::string& kind) { return kind == "campaign" ? 0 : 1; }

// Whole values lose their decimals and others keep one: 12 prints as "12", 12.34 as "12.3".
std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, v == std::floor(v) ? "%.0f" : "%.1f", v);
  return buf;
}

std::string Pair(const Spread& s) { return Number(s.median) + " / " + Number(s.p90); }

// Text that fills or overruns its column still gets one space, so neighbouring columns never run
// together.
std::string Pad(const std::string& text, std::size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

}  // namespace

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {NearestRank(values, 0.5), NearestRank(values, 0.9)};
}

BalanceSummary Summarise(const std::vector<BattleRecord>& records) {
  BalanceSummary s;
  struct Values {
    int battles = 0, wins = 0;
    std::vector<double> seconds, coins;
  };
  std::map<std::tuple<int, std::string, int, int>, Values> stages;
  std::map<std::pair<int, int>, std::map<int, int>> firstReach;  // (timeline, age) -> player -> battles before
  std::set<int> players;
  std::vector<double> seconds, coins;
  for (const BattleRecord& r : records) {
    players.insert(r.player);
    // Stages group by the age a battle was fought at, while firstReach below goes by the player's
    // own age, so the two tables can list different ages.
    auto& v = stages[{KindOrder(r.kind), r.kind, r.timeline, r.age}];
    ++v.battles;
    v.wins += r.won;
    v.seconds.push_back(r.seconds);
    v.coins.push_back(static_cast<double>(r.coins));
    seconds.push_back(r.seconds);
    coins.push_back(static_cast<double>(r.coins));
    // Battles count from 1, so a player first seen at an age in battle 5 had fought 4 before it.
    // Taking the minimum keeps this right whatever order the records come in.
    auto [it, fresh] = firstReach[{r.timeline, r.playerAge}].try_emplace(r.player, r.battle - 1);
    if (!fresh) it->second = std::min(it->second, r.battle - 1);
  }
  s.players = static_cast<int>(players.size());
  s.battles = static_cast<int>(records.size());
  for (auto& [key, v] : stages)
    s.stages.push_back({std::get<1>(key), std::get<2>(key), std::get<3>(key), v.battles, v.wins, SpreadOf(v.seconds),
                        SpreadOf(v.coins)});
  // Only players who reached the age are in byPlayer, so the spread says nothing of those who did
  // not; the row's player count shows how many it rests on.
  for (auto& [key, byPlayer] : firstReach) {
    std::vector<double> before;
    for (auto& [player, count] : byPlayer) before.push_back(count);
    s.reach.push_back({key.first, key.second, static_cast<int>(byPlayer.size()), SpreadOf(before)});
  }
  s.seconds = SpreadOf(seconds);
  s.coins = SpreadOf(coins);
  s.curves = CurvesOf(records);
  return s;
}

std::string SummaryTable(const BalanceSummary& s) {
  const RunCurves& c = s.curves;
  std::string out = std::to_string(s.players) + " players, " + std::to_string(s.battles) + " battles" +
                    (c.days > 1 ? " over " + std::to_string(c.days) + " days" : "") + "; battle seconds " +
                    Pair(s.seconds) + ", coins per battle " + Pair(s.coins) + " (median / 90th percentile)\n";
  out += Pad("kind", 10) + Pad("timeline", 9) + Pad("age", 5) + Pad("battles", 8) + Pad("won", 6) + Pad("seconds", 16) +
         "coins\n";
  for (const StageRow& r : s.stages)
    out += Pad(r.kind, 10) + Pad(std::to_string(r.timeline), 9) + Pad(std::to_string(r.age), 5) +
           Pad(std::to_string(r.battles), 8) + Pad(Number(std::round(r.WinRate() * 100)) + "%", 6) +
           Pad(Pair(r.seconds), 16) + Pair(r.coins) + "\n";
  out += "reached    timeline age  players battles before (the player's own age)\n";
  for (const ReachRow& r : s.reach)
    out += Pad("", 11) + Pad(std::to_string(r.timeline), 9) + Pad(std::to_string(r.age), 5) +
           Pad(std::to_string(r.players), 8) + Pair(r.battles) + "\n";
  if (c.days > 1) {
    out += "day  players stage (median at the day's end, 10th / 90th percentile)\n";
    for (const CurvePoint& p : c.progressByDay) {
      // Band values are positions in c.stages held as doubles; each must lie inside that list, as
      // the subscript is not checked.
      auto name = [&](double index) { return StageName(c.stages[static_cast<std::size_t>(index)]); };
      out += Pad(std::to_string(p.x), 5) + Pad(std::to_string(p.players), 8) + name(p.band.median) + " (" +
             name(p.band.p10) + " / " + name(p.band.p90) + ")\n";
    }
  }
  return out;
}
