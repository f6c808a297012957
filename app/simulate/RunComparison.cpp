/*
 * Sets two runs side by side and renders the result as a text table or an HTML page with charts.
 * CompareRuns refuses runs of unequal length or battles per day, reduces each run to one value per
 * player with StagesOf and ReachOf, and lets Compare weigh the medians and spreads of those
 * values. ComparisonTable prints the outcome; ComparisonPage embeds that table and draws the
 * curves that Summarise left in the two summaries.
 */
#include "app/simulate/RunComparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "app/simulate/SvgCharts.h"

namespace {

using StageKey = std::tuple<int, std::string, int, int>;  // campaign first, kind, timeline, age

// Leads the StageKey, so campaign sorts before the other kinds, which then follow by name.
int KindOrder(const std::string& kind) { return kind == "campaign" ? 0 : 1; }

// Takes its values by copy because it sorts them for NearestRank; callers' lists keep their order.
double Rank(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return NearestRank(values, p);
}

// An empty side is recorded in inBase or inChanged, so that its median is not taken for a measured
// one.
Compared Compare(const std::vector<double>& base, const std::vector<double>& changed) {
  Compared c{Rank(base, 0.5), Rank(changed, 0.5), false, !base.empty(), !changed.empty()};
  // The middle halves are apart when one run's upper quartile lies below the other's lower one.
  // Base 1, 2, 3, 4 has 3 as its upper quartile and changed 4, 5, 6, 7 has 4 as its lower, so 3 <
  // 4 sets the mark; quartiles that are equal count as overlapping.
  if (c.inBase && c.inChanged)
    c.beyondSpread = Rank(base, 0.75) < Rank(changed, 0.25) || Rank(changed, 0.75) < Rank(base, 0.25);
  return c;
}

// Per stage, each player's win rate, median length and median coins there.
struct PlayerStages {
  // Holds one value per player rather than per battle, so a player who fought many battles at a
  // stage weighs no more than one who fought few.
  std::map<StageKey, std::vector<double>> winRate, seconds, coins;
  std::map<StageKey, int> battles;
};

PlayerStages StagesOf(const std::vector<BattleRecord>& records) {
  // Groups by stage and then by player, with pointers into `records` that are used only within
  // this call.
  std::map<StageKey, std::map<int, std::vector<const BattleRecord*>>> byStage;
  for (const BattleRecord& r : records) byStage[{KindOrder(r.kind), r.kind, r.timeline, r.age}][r.player].push_back(&r);
  PlayerStages out;
  for (const auto& [key, players] : byStage)
    for (const auto& [player, rows] : players) {
      std::vector<double> seconds, coins;
      double wins = 0;
      for (const BattleRecord* r : rows) {
        wins += r->won;
        seconds.push_back(r->seconds);
        coins.push_back(static_cast<double>(r->coins));
      }
      // `rows` has at least one entry, since a player's list comes into being with its first
      // record, so the division is sound. 3 wins in 4 battles give 0.75, a fraction that
      // ComparisonTable scales to percent.
      out.winRate[key].push_back(wins / static_cast<double>(rows.size()));
      out.seconds[key].push_back(Rank(seconds, 0.5));
      out.coins[key].push_back(Rank(coins, 0.5));
      out.battles[key] += static_cast<int>(rows.size());
    }
  return out;
}

// Per stage reached, each player's battles before it (the run's length for a player that never reached it).
std::map<std::pair<int, int>, std::vector<double>> ReachOf(const std::vector<BattleRecord>& records, int battles,
                                                           std::map<std::pair<int, int>, int>& reached) {
  // Earliest battle per player at each of the player's own ages, less one: first seen there in
  // battle 5 means 4 battles before.
  std::map<std::pair<int, int>, std::map<int, int>> first;
  std::set<int> players;
  for (const BattleRecord& r : records) {
    players.insert(r.player);
    auto [it, fresh] = first[{r.timeline, r.playerAge}].try_emplace(r.player, r.battle - 1);
    if (!fresh) it->second = std::min(it->second, r.battle - 1);
  }
  std::map<std::pair<int, int>, std::vector<double>> out;
  for (const auto& [stage, byPlayer] : first) {
    // Counts only the players who got there, while the values below cover every player in the
    // records.
    reached[stage] = static_cast<int>(byPlayer.size());
    for (int player : players) {
      auto it = byPlayer.find(player);
      // In a run of 50 battles where two players reached a stage after 10 and 12 and a third never
      // did, the values are 10, 12 and 50, with median 12. Leaving the third out would make a
      // stage that few reach look early.
      out[stage].push_back(it == byPlayer.end() ? battles : it->second);
    }
  }
  return out;
}

std::string Pad(const std::string& text, std::size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// A zero difference gets no sign.
std::string Signed(double v) { return (v > 0 ? "+" : "") + charts::Num(v); }

// A run that never fought there has no value and the two runs no difference.
std::string Both(const Compared& c, double scale = 1, const std::string& unit = "") {
  auto value = [&](bool measured, double v) { return measured ? charts::Num(v * scale) + unit : std::string("-"); };
  const std::string both = value(c.inBase, c.base) + " / " + value(c.inChanged, c.changed);
  if (!c.inBase || !c.inChanged) return both;
  // The difference is scaled like the values but carries no unit: for win rates it is in
  // percentage points.
  return both + " " + Signed(c.Difference() * scale) + (c.beyondSpread ? " *" : "");
}

charts::Series SeriesOf(const std::string& name, const std::vector<CurvePoint>& curve,
                        const std::vector<std::pair<int, int>>& stages, const std::vector<std::pair<int, int>>& all) {
  charts::Series s{name, {}};
  // A run's stage indices are into its own stage list; the chart's into both runs' list.
  auto index = [&](double i) {
    // An empty stage list means that the curve holds plain amounts, such as currency balances,
    // which pass through unchanged.
    if (stages.empty()) return i;
    // Needs `all` sorted and holding each stage of the run. If the run lists (1,1), (1,3) and both
    // runs together (1,1), (1,2), (1,3), the run's index 1 becomes 2.
    auto at = std::lower_bound(all.begin(), all.end(), stages[static_cast<std::size_t>(i)]);
    return static_cast<double>(at - all.begin());
  };
  for (const CurvePoint& p : curve)
    s.points.push_back({static_cast<double>(p.x), index(p.band.p10), index(p.band.median), index(p.band.p90)});
  return s;
}

}  // namespace

std::optional<RunComparison> CompareRuns(const Results& baseRun, const Results& changedRun, std::string& refusal) {
  const RunHeader &a0 = baseRun.header, &b0 = changedRun.header;
  // Equal length is needed for the reach rows too: a stage never reached counts as the whole run,
  // which must be the same number on both sides.
  if (a0.battles != b0.battles) {
    refusal = "the runs differ in length: " + std::to_string(a0.battles) + " and " + std::to_string(b0.battles) +
              " battles per player";
    return std::nullopt;
  }
  // With unequal days, the same day on the charts would stand for different numbers of battles.
  if (a0.battlesPerDay != b0.battlesPerDay) {
    refusal = "the runs differ in battles per day: " + std::to_string(a0.battlesPerDay) + " and " +
              std::to_string(b0.battlesPerDay) + " (0: one sitting)";
    return std::nullopt;
  }
  const std::vector<BattleRecord>&base = baseRun.records, &changed = changedRun.records;
  RunComparison out;
  out.baseRun = a0;
  out.changedRun = b0;
  out.base = Summarise(base);
  out.changed = Summarise(changed);
  const PlayerStages a = StagesOf(base), b = StagesOf(changed);
  // Stages of either run get a row, so one that appears or vanishes with the change is still
  // listed.
  std::set<StageKey> keys;
  for (const auto* side : {&a, &b})
    for (const auto& [key, count] : side->battles) keys.insert(key);
  for (const StageKey& key : keys) {
    // A stage that this run never fought gives an empty list, which Compare marks as unmeasured
    // and the table prints as "-".
    auto values = [&](const std::map<StageKey, std::vector<double>>& m) {
      auto it = m.find(key);
      return it == m.end() ? std::vector<double>{} : it->second;
    };
    auto count = [&](const PlayerStages& p) {
      auto it = p.battles.find(key);
      return it == p.battles.end() ? 0 : it->second;
    };
    out.stages.push_back({std::get<1>(key), std::get<2>(key), std::get<3>(key), count(a), count(b),
                          Compare(values(a.winRate), values(b.winRate)), Compare(values(a.seconds), values(b.seconds)),
                          Compare(values(a.coins), values(b.coins))});
  }
  std::map<std::pair<int, int>, int> reachedA, reachedB;
  // The base run's length serves both calls, as the lengths were found equal above.
  auto reachA = ReachOf(base, out.baseRun.battles, reachedA), reachB = ReachOf(changed, out.baseRun.battles, reachedB);
  std::set<std::pair<int, int>> stages;
  for (const auto* side : {&reachA, &reachB})
    for (const auto& [stage, v] : *side) stages.insert(stage);
  for (auto stage : stages) {
    // A stage one run never reached counts the whole run for each of its players.
    auto values = [&](auto& reach, const std::vector<BattleRecord>& records) {
      // A run without records has no players, so its list stays empty and Compare marks that side
      // as unmeasured.
      if (auto it = reach.find(stage); it != reach.end()) return it->second;
      std::set<int> players;
      for (const BattleRecord& r : records) players.insert(r.player);
      return std::vector<double>(players.size(), out.baseRun.battles);
    };
    // Subscripting reachedA and reachedB adds a 0 for a stage that run never reached, which is the
    // count to show.
    out.reach.push_back({stage.first, stage.second, reachedA[stage], reachedB[stage],
                         Compare(values(reachA, base), values(reachB, changed))});
  }
  return out;
}

std::string ComparisonTable(const RunComparison& c) {
  auto run = [](const RunHeader& h) {
    return std::to_string(h.players) + " " + NameOf(h.persona) + " players (tables " + h.tables + ")";
  };
  std::string out = "base " + run(c.baseRun) + ", changed " + run(c.changedRun) + ", " +
                    std::to_string(c.baseRun.battles) +
                    " battles each; base / changed difference, per player medians; * the difference is beyond the "
                    "players' spread (the middle halves of the two runs do not overlap)\n";
  out += Pad("kind", 10) + Pad("timeline", 9) + Pad("age", 5) + Pad("battles", 12) + Pad("won", 22) +
         Pad("seconds", 22) + "coins\n";
  // Win rates are stored as fractions, hence the scale of 100; seconds and coins print as they
  // are.
  for (const StageComparison& s : c.stages)
    out += Pad(s.kind, 10) + Pad(std::to_string(s.timeline), 9) + Pad(std::to_string(s.age), 5) +
           Pad(std::to_string(s.baseBattles) + " / " + std::to_string(s.changedBattles), 12) +
           Pad(Both(s.winRate, 100, "%"), 22) + Pad(Both(s.seconds), 22) + Both(s.coins) + "\n";
  out += "reached    timeline age  players      battles before (the player's own age; not reached: " +
         std::to_string(c.baseRun.battles) + ")\n";
  for (const ReachComparison& r : c.reach)
    out += Pad("", 11) + Pad(std::to_string(r.timeline), 9) + Pad(std::to_string(r.age), 5) +
           Pad(std::to_string(r.basePlayers) + " / " + std::to_string(r.changedPlayers), 13) + Both(r.battles) + "\n";
  return out;
}

std::string ComparisonPage(const RunComparison& c) {
  // The table goes through Escape as a whole, since it carries text from the run headers that
  // could hold markup characters.
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Two balance runs</title>\n"
      "<style>body{font-family:sans-serif;margin:2em}pre{font-size:12px}</style></head><body>\n"
      "<h1>Two balance runs</h1>\n<pre>" +
      charts::Escape(ComparisonTable(c)) + "</pre>\n";
  // The set merges both runs' stages without repeats and in ascending order, which the binary
  // search in SeriesOf depends on.
  std::set<std::pair<int, int>> stageSet(c.base.curves.stages.begin(), c.base.curves.stages.end());
  stageSet.insert(c.changed.curves.stages.begin(), c.changed.curves.stages.end());
  const std::vector<std::pair<int, int>> stages(stageSet.begin(), stageSet.end());
  std::vector<std::string> names;
  // Keeps the order of `stages`, so a converted index n in a series matches names[n].
  for (auto s : stages) names.push_back(StageName(s));
  const RunCurves &a = c.base.curves, &b = c.changed.curves;
  page += charts::BandChart("progress-battles", "Progression over battles (timeline and own age)", "battle",
                            {SeriesOf("base", a.progressByBattle, a.stages, stages),
                             SeriesOf("changed", b.progressByBattle, b.stages, stages)},
                            names);
  page += charts::BandChart(
      "progress-days", "Progression over days (at each day's end)", "day",
      {SeriesOf("base", a.progressByDay, a.stages, stages), SeriesOf("changed", b.progressByDay, b.stages, stages)},
      names);
  // Gathers currencies from both runs, so one that only a single run has still gets its chart.
  std::set<std::string> currencies;
  for (const auto* curves : {&a, &b})
    for (const auto& [name, curve] : curves->balanceByDay) currencies.insert(name);
  for (const std::string& name : currencies) {
    auto curve = [&](const RunCurves& r) {
      auto it = r.balanceByDay.find(name);
      // A run without this currency contributes a series with no points.
      return it == r.balanceByDay.end() ? std::vector<CurvePoint>{} : it->second;
    };
    // Empty stage lists tell SeriesOf to leave the balances as they are, and no names are passed
    // because the values are amounts, not stages.
    page += charts::BandChart("balance-" + name, name + " balance over days (at each day's end)", "day",
                              {SeriesOf("base", curve(a), {}, {}), SeriesOf("changed", curve(b), {}, {})});
  }
  return page + "</body></html>\n";
}
