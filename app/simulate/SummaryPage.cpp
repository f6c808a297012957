/*
 * Turns a finished balance summary into one HTML string. SummaryPage writes the head and an
 * introductory sentence, appends the charts, then adds two tables built row by row. Charts first
 * reshapes the summary's rows, bins and maps into the plain bars, series, stacks and cells that
 * the charts namespace draws, and then calls the drawing functions in page order. The summary is
 * only read, and nothing is kept between calls.
 */
#include "app/simulate/SummaryPage.h"

#include <map>

#include "app/simulate/SvgCharts.h"

namespace {

using charts::Escape;
using charts::Num;

// Cells are escaped here, so callers pass plain text. The tag goes in as given: "th" turns the row
// into a heading row.
std::string Row(const std::vector<std::string>& cells, const char* tag = "td") {
  std::string out = "<tr>";
  for (auto& c : cells) out += std::string("<") + tag + ">" + Escape(c) + "</" + tag + ">";
  return out + "</tr>\n";
}

// Keeps the order of c.stages, because BandChart takes a name's index as its y value: a curve
// value of 2 lies at the third name.
std::vector<std::string> StageNames(const RunCurves& c) {
  std::vector<std::string> names;
  for (auto stage : c.stages) names.push_back(StageName(stage));
  return names;
}

// Maps the percentiles by position onto low, mid and high, so the order p10, median, p90 matters.
// An empty curve gives a series without points, for which BandChart draws the axes but no line.
charts::Series SeriesOf(const std::string& name, const std::vector<CurvePoint>& curve) {
  charts::Series s{name, {}};
  for (const CurvePoint& p : curve)
    s.points.push_back({static_cast<double>(p.x), p.band.p10, p.band.median, p.band.p90});
  return s;
}

// Per currency, an "in" bar of what each source earned and an "out" bar of what each sink spent.
std::map<std::string, std::vector<charts::Stack>> Flows(const RunCurves& c) {
  std::map<std::string, std::vector<charts::Stack>> byCurrency;
  // The earned side goes first, so a currency found on both sides gets its "in" bar to the left of
  // its "out" bar. A currency found on one side gets a single bar.
  for (const auto* side : {&c.earned, &c.spent})
    for (const auto& [currency, bySource] : *side) {
      // The side is told by the address of the map, not by its content.
      charts::Stack stack{side == &c.earned ? "in" : "out", {}};
      for (const auto& [source, amount] : bySource) stack.parts.push_back({source, amount});
      byCurrency[currency].push_back(std::move(stack));
    }
  return byCurrency;
}

std::string Charts(const BalanceSummary& s) {
  std::vector<charts::Bar> winRate, length, reach, lengths, funnel;
  for (const StageRow& r : s.stages) {
    // Other kinds are left out of these two charts but still appear in the table that SummaryPage
    // writes.
    if (r.kind != "campaign") continue;
    const std::string stage = StageName({r.timeline, r.age});
    // The rate becomes a percentage here to match the "%" unit given to BarChart below. The -1
    // means no whisker, since a rate has no 90th percentile.
    winRate.push_back({stage, r.WinRate() * 100, -1, r.battles});
    length.push_back({stage, r.seconds.median, r.seconds.p90, r.battles});
  }
  for (const ReachRow& r : s.reach)
    reach.push_back({StageName({r.timeline, r.age}), r.battles.median, r.battles.p90, r.players});
  const RunCurves& c = s.curves;
  // A bin is labelled by its lower edge: with binSeconds at 10, bin 3 reads "30-".
  for (std::size_t i = 0; i < c.lengthBins.size(); ++i)
    lengths.push_back(
        {Num(static_cast<double>(i) * c.binSeconds) + "-", static_cast<double>(c.lengthBins[i]), -1, c.lengthBins[i]});
  for (const auto& [timeline, players] : c.reachedTimeline)
    funnel.push_back({"T" + std::to_string(timeline), static_cast<double>(players), -1, players});
  std::vector<charts::Cell> ages;
  // The key holds the player's own age (row) and the enemy's (column), the count holds battles and
  // wins. 8 battles with 6 wins give 0.75; the cast keeps that from being an integer division, and
  // a pair without battles gets 0 instead of a division by zero.
  for (const auto& [key, count] : c.ageWins)
    ages.push_back(
        {key.first, key.second, count.first ? static_cast<double>(count.second) / count.first : 0, count.first});

  std::string out;
  out += charts::BandChart("progress-battles", "Progression over battles (timeline and own age)", "battle",
                           {SeriesOf("players", c.progressByBattle)}, StageNames(c));
  out += charts::BandChart("progress-days", "Progression over days (at each day's end)", "day",
                           {SeriesOf("players", c.progressByDay)}, StageNames(c));
  for (const auto& [currency, curve] : c.balanceByDay)
    out += charts::BandChart("balance-" + currency, currency + " balance over days (at each day's end)", "day",
                             {SeriesOf(currency, curve)});
  // Each currency on its own scale: a few gems would not show beside thousands of coins.
  for (const auto& [currency, stacks] : Flows(c))
    out += charts::StackedBars("flows-" + currency, currency + " sources and sinks (per player over the run)", stacks);
  out += charts::BarChart("win-rate", "Campaign win rate by timeline and age", "%", winRate);
  out += charts::BarChart("battle-length", "Campaign battle length by timeline and age", " s", length);
  out += charts::BarChart("length-histogram", "Battle lengths (battles per 10 s)", "", lengths);
  out += charts::RateGrid("age-wins", "Campaign win rate by the player's own age (rows) and the enemy's (columns)",
                          "own age", "enemy age", ages);
  out += charts::BarChart("battles-to-reach", "Battles before the player reaches each age", "", reach);
  out += charts::BarChart("timeline-funnel", "Players reaching each timeline", "", funnel);
  return out;
}

}  // namespace

std::string SummaryPage(const BalanceSummary& s) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Balance run</title>\n"
      "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
      "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}</style></head><body>\n"
      "<h1>Balance run</h1>\n<p>" +
      std::to_string(s.players) + " players, " + std::to_string(s.battles) + " battles over " +
      std::to_string(s.curves.days) + " days. Battle length " + Num(s.seconds.median) + " s (90th percentile " +
      Num(s.seconds.p90) + " s), coins per battle " + Num(s.coins.median) + " (90th percentile " + Num(s.coins.p90) +
      "). Bars are medians with their sample size (n) under them, red whiskers the 90th percentile; curves are "
      "medians with the 10th to 90th percentile shaded.</p>\n";
  page += Charts(s);
  page += "<h2>By kind, timeline and age</h2>\n<table>\n" +
          Row({"kind", "timeline", "age", "battles", "won", "seconds (median)", "seconds (p90)", "coins (median)",
               "coins (p90)"},
              "th");
  // Every kind of battle is listed here, unlike in the charts. With no stages the table keeps just
  // its heading row.
  for (const StageRow& r : s.stages)
    page += Row({r.kind, std::to_string(r.timeline), std::to_string(r.age), std::to_string(r.battles),
                 Num(r.WinRate() * 100) + "%", Num(r.seconds.median), Num(r.seconds.p90), Num(r.coins.median),
                 Num(r.coins.p90)});
  page += "</table>\n<h2>Ages reached</h2>\n<table>\n" +
          Row({"timeline", "age", "players", "battles before (median)", "battles before (p90)"}, "th");
  for (const ReachRow& r : s.reach)
    page += Row({std::to_string(r.timeline), std::to_string(r.age), std::to_string(r.players), Num(r.battles.median),
                 Num(r.battles.p90)});
  return page + "</table>\n</body></html>\n";
}
