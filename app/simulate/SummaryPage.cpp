#include "app/simulate/SummaryPage.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Bar {
  std::string label;
  double value = 0;
  double high = -1;  // the 90th percentile, drawn as a whisker; below 0: none
};

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string s = buf;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

std::string StageLabel(int timeline, int age) { return "T" + std::to_string(timeline) + " A" + std::to_string(age); }

// A vertical bar chart with its values written above the bars.
std::string Chart(const std::string& id, const std::string& title, const std::string& unit,
                  const std::vector<Bar>& bars) {
  const double barWidth = 36, gap = 12, left = 50, top = 30, height = 200, bottom = 40;
  double top_value = 0;
  for (const Bar& b : bars) top_value = std::max({top_value, b.value, b.high});
  if (top_value <= 0) top_value = 1;
  const double width = left + static_cast<double>(bars.size()) * (barWidth + gap) + gap;
  auto y = [&](double v) { return top + height - v / top_value * height; };
  std::string svg = "<h2>" + Escape(title) + "</h2>\n<svg id=\"" + id + "\" xmlns=\"http://www.w3.org/2000/svg\" " +
                    "width=\"" + Num(width) + "\" height=\"" + Num(top + height + bottom) + "\" role=\"img\">\n";
  svg += "<line x1=\"" + Num(left) + "\" y1=\"" + Num(top + height) + "\" x2=\"" + Num(width) + "\" y2=\"" +
         Num(top + height) + "\" stroke=\"#333\"/>\n";
  svg += "<text x=\"4\" y=\"" + Num(top) + "\" font-size=\"11\">" + Num(top_value) + Escape(unit) + "</text>\n";
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Bar& b = bars[i];
    double x = left + gap + static_cast<double>(i) * (barWidth + gap);
    svg += "<rect class=\"bar\" x=\"" + Num(x) + "\" y=\"" + Num(y(b.value)) + "\" width=\"" + Num(barWidth) +
           "\" height=\"" + Num(top + height - y(b.value)) + "\" fill=\"#4a7bd0\"><title>" + Escape(b.label) + ": " +
           Num(b.value) + Escape(unit) + "</title></rect>\n";
    if (b.high >= 0)
      svg += "<line class=\"p90\" x1=\"" + Num(x + barWidth / 2) + "\" y1=\"" + Num(y(b.value)) + "\" x2=\"" +
             Num(x + barWidth / 2) + "\" y2=\"" + Num(y(b.high)) + "\" stroke=\"#c33\" stroke-width=\"2\"/>\n";
    svg += "<text x=\"" + Num(x + barWidth / 2) + "\" y=\"" + Num(y(std::max(b.value, b.high)) - 4) +
           "\" font-size=\"11\" text-anchor=\"middle\">" + Num(b.value) + "</text>\n";
    svg += "<text x=\"" + Num(x + barWidth / 2) + "\" y=\"" + Num(top + height + 16) +
           "\" font-size=\"11\" text-anchor=\"middle\">" + Escape(b.label) + "</text>\n";
  }
  return svg + "</svg>\n";
}

std::string Row(const std::vector<std::string>& cells, const char* tag = "td") {
  std::string out = "<tr>";
  for (auto& c : cells) out += std::string("<") + tag + ">" + Escape(c) + "</" + tag + ">";
  return out + "</tr>\n";
}

}  // namespace

std::string SummaryPage(const BalanceSummary& s) {
  std::vector<Bar> winRate, length, reach;
  for (const StageRow& r : s.stages) {
    if (r.kind != "campaign") continue;
    winRate.push_back({StageLabel(r.timeline, r.age), r.WinRate() * 100});
    length.push_back({StageLabel(r.timeline, r.age), r.seconds.median, r.seconds.p90});
  }
  for (const ReachRow& r : s.reach) reach.push_back({StageLabel(r.timeline, r.age), r.battles.median, r.battles.p90});

  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Balance run</title>\n"
      "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
      "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}</style></head><body>\n"
      "<h1>Balance run</h1>\n<p>" +
      std::to_string(s.players) + " players, " + std::to_string(s.battles) + " battles. Battle length " +
      Num(s.seconds.median) + " s (90th percentile " + Num(s.seconds.p90) + " s), coins per battle " +
      Num(s.coins.median) + " (90th percentile " + Num(s.coins.p90) +
      "). Bars are medians, red whiskers the 90th percentile.</p>\n";
  page += Chart("win-rate", "Campaign win rate by timeline and age", "%", winRate);
  page += Chart("battle-length", "Campaign battle length by timeline and age", " s", length);
  page += Chart("battles-to-reach", "Battles before the player reaches each age", "", reach);
  page += "<h2>By kind, timeline and age</h2>\n<table>\n" +
          Row({"kind", "timeline", "age", "battles", "won", "seconds (median)", "seconds (p90)", "coins (median)",
               "coins (p90)"},
              "th");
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
