/*
 * Builds charts as strings of SVG. The bar, band and stacked charts share one path: find the
 * largest value, open the heading and svg element, draw the value axis, place the marks with the
 * mapping that axis returns, and close the element. RateGrid lays out its own frame because it has
 * no value axis. SVG's y grows downwards, so larger values get smaller y, and elements written
 * later are painted over earlier ones.
 */
#include "app/simulate/SvgCharts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace charts {

namespace {

// Margins and plot height in SVG units. The left margin holds the tick names and the bottom one
// the texts under the base line; together they make a chart 20 + 200 + 56 = 276 high.
constexpr double kLeft = 60, kTop = 20, kHeight = 200, kBottom = 56;
const char* const kPalette[] = {"#4a7bd0", "#d0704a", "#4aa05a", "#a04ab0", "#c0a030", "#40a0b0", "#905030", "#707070"};

// Tick values from 0 to past top, at a step of 1, 2 or 5 times a power of ten, about five of them.
std::vector<double> Ticks(double top) {
  // A chart without data, or with zeros alone, still needs an axis, and log10 below needs a value
  // above 0.
  if (top <= 0) top = 1;
  const double rough = top / 5;
  // For a top of 230, rough is 46 and power is 10. The multiples 10 and 20 are too small, so the
  // step becomes 50 and the ticks run from 0 to 250.
  const double power = std::pow(10, std::floor(std::log10(rough)));
  double step = power;
  // The 10 covers a rough step between 5 and 10 powers: a top of 40 gives rough 8, power 1 and
  // step 10.
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= rough) {
      step = m * power;
      break;
    }
  std::vector<double> ticks;
  // The limit lets in one tick at or past top. The factor just under 1 keeps out a needless extra
  // one: for a top of 200 and a step of 50 the limit is 249.95, so the ticks end at 200.
  for (double v = 0; v < top + step * 0.999; v += step) ticks.push_back(v);
  return ticks;
}

// Leaves the svg element open: the chart function that calls this must append the closing tag
// after its marks.
std::string Open(const std::string& id, const std::string& title, double width) {
  return "<h2>" + Escape(title) + "</h2>\n<svg id=\"" + id + "\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Num(width) + "\" height=\"" + Num(kTop + kHeight + kBottom) + "\" role=\"img\">\n";
}

std::string Text(double x, double y, const std::string& text, const char* anchor = "middle") {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"11\" text-anchor=\"" + anchor + "\">" +
         Escape(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const char* stroke = "#333") {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) + "\" stroke=\"" +
         stroke + "\"/>\n";
}

// The value axis with its ticks (named by `labels` when given) and the base line; returns the y of a value.
struct ValueAxis {
  double top = 1;
  // Puts 0 on the base line (y 220) and top at the upper edge (y 20). With top at 250, a value of
  // 100 gives 220 - 80 = 140. The division needs top above 0, which DrawValueAxis ensures.
  double Y(double v) const { return kTop + kHeight - v / top * kHeight; }
};

ValueAxis DrawValueAxis(std::string& svg, double topValue, double right, const std::string& unit,
                        const std::vector<std::string>& labels = {}) {
  std::vector<double> ticks;
  if (labels.empty()) {
    ticks = Ticks(topValue);
  } else {
    // Thins out long lists of names: 20 labels give a tick at every second one, fewer than 16 give
    // a tick at each. Without the minimum of 1, a list shorter than 8 would make the loop below
    // endless.
    const std::size_t every = std::max<std::size_t>(1, labels.size() / 8);
    for (std::size_t i = 0; i < labels.size(); i += every) ticks.push_back(static_cast<double>(i));
  }
  // Unnamed axes end at the last tick rather than at the largest value, so the data stays inside
  // the plot. Named axes ignore topValue and end at the last index, with 1 as the least, since a
  // single name would otherwise give a division by zero.
  ValueAxis axis{labels.empty() ? ticks.back() : std::max(1.0, static_cast<double>(labels.size() - 1))};
  svg += Line(kLeft, kTop, kLeft, kTop + kHeight);
  svg += Line(kLeft, kTop + kHeight, right, kTop + kHeight);
  for (double t : ticks) {
    const double y = axis.Y(t);
    svg += Line(kLeft - 4, y, kLeft, y);
    // The grid line is written before the caller adds its marks, so it lies beneath them.
    svg += "<line x1=\"" + Num(kLeft) + "\" y1=\"" + Num(y) + "\" x2=\"" + Num(right) + "\" y2=\"" + Num(y) +
           "\" stroke=\"#eee\"/>\n";
    // With labels the ticks are whole indices, so the cast loses nothing.
    const std::string name = labels.empty() ? Num(t) + unit : labels[static_cast<std::size_t>(t)];
    // The y of an SVG text is its baseline; 4 units lower centres the small text on its tick.
    svg += Text(kLeft - 6, y + 4, name, "end");
  }
  return axis;
}

// Colours repeat after the eighth: index 8 gets the first one again.
std::string Colour(std::size_t i) { return kPalette[i % std::size(kPalette)]; }

}  // namespace

// Works in one pass over the input, so the ampersands it writes are not escaped again. Bytes of
// multi-byte UTF-8 characters match none of the cases and pass unchanged.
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
  // Tests the rounded text, not the value: 12.04 prints as "12.0" and becomes "12", while 12.5
  // stays.
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  // A small negative such as -0.04 rounds to "-0.0" and is cut to "-0", which is shown as plain
  // "0".
  return s == "-0" ? "0" : s;
}

std::string BarChart(const std::string& id, const std::string& title, const std::string& unit,
                     const std::vector<Bar>& bars) {
  const double barWidth = 36, gap = 12;
  double topValue = 0;
  // A high of -1 (no whisker) cannot win here, because topValue starts at 0. Counting the whiskers
  // keeps them inside the plot.
  for (const Bar& b : bars) topValue = std::max({topValue, b.value, b.high});
  // Each bar takes 48 units with its gap, so 5 bars give 60 + 240 + 12 = 312. The drawing is at
  // least 200 wide to leave room, but the axis still ends at this width.
  const double width = kLeft + static_cast<double>(bars.size()) * (barWidth + gap) + gap;
  std::string svg = Open(id, title, std::max(width, 200.0));
  const ValueAxis axis = DrawValueAxis(svg, topValue, width, unit);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Bar& b = bars[i];
    const double x = kLeft + gap + static_cast<double>(i) * (barWidth + gap), middle = x + barWidth / 2;
    // An SVG rectangle grows downwards, so it starts at the value's y and its height reaches back
    // to the base line. The least height of 1 keeps a bar of value 0 visible.
    svg += "<rect class=\"mark\" x=\"" + Num(x) + "\" y=\"" + Num(axis.Y(b.value)) + "\" width=\"" + Num(barWidth) +
           "\" height=\"" + Num(std::max(kTop + kHeight - axis.Y(b.value), 1.0)) + "\" fill=\"#4a7bd0\"><title>" +
           Escape(b.label) + ": " + Num(b.value) + Escape(unit) +
           (b.high >= 0 ? " (90th percentile " + Num(b.high) + ")" : "") + ", n = " + std::to_string(b.sample) +
           "</title></rect>\n";
    if (b.high >= 0)
      svg += "<line class=\"p90\" x1=\"" + Num(middle) + "\" y1=\"" + Num(axis.Y(b.value)) + "\" x2=\"" + Num(middle) +
             "\" y2=\"" + Num(axis.Y(b.high)) + "\" stroke=\"#c33\" stroke-width=\"2\"/>\n";
    // The median's label sits at the median, inside the bar when it is tall enough.
    const double labelY = kTop + kHeight - axis.Y(b.value) > 16 ? axis.Y(b.value) + 12 : axis.Y(b.value) - 3;
    // The number moves 9 units to the right when a whisker rises from the bar, so that the line
    // does not run into it.
    svg += "<text x=\"" + Num(middle + (b.high > b.value ? 9 : 0)) + "\" y=\"" + Num(labelY) +
           "\" font-size=\"10\" text-anchor=\"middle\">" + Num(b.value) + "</text>\n";
    svg += Text(middle, kTop + kHeight + 14, b.label);
    svg += Text(middle, kTop + kHeight + 27, "n=" + std::to_string(b.sample));
  }
  return svg + "</svg>\n";
}

std::string BandChart(const std::string& id, const std::string& title, const std::string& xName,
                      const std::vector<Series>& series, const std::vector<std::string>& yLabels) {
  const double width = 640, right = width - 20;
  double maxX = 1, minX = 1, topValue = 0;
  bool first = true;
  for (const Series& s : series)
    for (const BandPoint& p : s.points) {
      // The first point replaces the starting values, so the x range begins at the data and not at
      // 1. Without points the starting values stand.
      minX = first ? p.x : std::min(minX, p.x);
      maxX = first ? p.x : std::max(maxX, p.x);
      first = false;
      topValue = std::max(topValue, p.high);
    }
  // Points at a single x would make X below divide by zero. A run with day 1 alone gets the range
  // 1 to 2, and its dot lies at the left edge.
  if (maxX <= minX) maxX = minX + 1;
  std::string svg = Open(id, title, width);
  const ValueAxis axis = DrawValueAxis(svg, topValue, right, "", yLabels);
  // Stretches minX to maxX over the 560 units of the plot: with a range of 1 to 11, x = 6 lands at
  // 60 + 280 = 340.
  auto X = [&](double x) { return kLeft + (x - minX) / (maxX - minX) * (right - kLeft); };
  // The ticks are offsets from minX: a range of 1 to 11 is ticked at 1, 3, 5 and so on up to 11.
  // Ticks may go past the span, hence the break; the small tolerance keeps a last tick that
  // rounding has pushed just over maxX.
  for (double t : Ticks(maxX - minX)) {
    const double x = minX + t;
    if (x > maxX + 1e-9) break;
    svg += Line(X(x), kTop + kHeight, X(x), kTop + kHeight + 4);
    svg += Text(X(x), kTop + kHeight + 16, Num(x));
  }
  svg += Text((kLeft + right) / 2, kTop + kHeight + 32, xName);
  for (std::size_t i = 0; i < series.size(); ++i) {
    const Series& s = series[i];
    // A skipped series still uses up its index, so the colours and legend places of the others do
    // not depend on it.
    if (s.points.empty()) continue;
    std::string band, line;
    // The band is one closed outline: forwards along the high values, then backwards along the low
    // ones. Points are joined in the order given, so they must come sorted by x.
    for (const BandPoint& p : s.points) band += (band.empty() ? "M" : " L") + Num(X(p.x)) + " " + Num(axis.Y(p.high));
    for (auto p = s.points.rbegin(); p != s.points.rend(); ++p) band += " L" + Num(X(p->x)) + " " + Num(axis.Y(p->low));
    for (const BandPoint& p : s.points) line += (line.empty() ? "M" : " L") + Num(X(p.x)) + " " + Num(axis.Y(p.mid));
    // A single point is drawn as a dot, so a one-day run still shows.
    if (s.points.size() == 1)
      svg += "<circle class=\"mark\" cx=\"" + Num(X(s.points[0].x)) + "\" cy=\"" + Num(axis.Y(s.points[0].mid)) +
             "\" r=\"3\" fill=\"" + Colour(i) + "\"/>\n";
    // The band goes in before the median line, which therefore stays on top of it.
    svg += "<path d=\"" + band + " Z\" fill=\"" + Colour(i) + "\" fill-opacity=\"0.2\" stroke=\"none\"/>\n";
    svg += "<path class=\"mark\" d=\"" + line + "\" fill=\"none\" stroke=\"" + Colour(i) +
           "\" stroke-width=\"2\"><title>" + Escape(s.name) + ": median, band 10th to 90th percentile</title></path>\n";
    svg += "<rect x=\"" + Num(kLeft + 10) + "\" y=\"" + Num(kTop + 4 + 14 * static_cast<double>(i)) +
           "\" width=\"10\" height=\"10\" fill=\"" + Colour(i) + "\"/>\n" +
           Text(kLeft + 24, kTop + 13 + 14 * static_cast<double>(i), s.name, "start");
  }
  return svg + "</svg>\n";
}

std::string StackedBars(const std::string& id, const std::string& title, const std::vector<Stack>& stacks) {
  const double barWidth = 44, gap = 16;
  std::map<std::string, std::size_t> colours;
  double topValue = 0;
  for (const Stack& s : stacks) {
    double sum = 0;
    for (const auto& [name, value] : s.parts) {
      // A new name gets the next free index, since size() is read before the insertion; a known
      // name keeps its index. Colours thus follow first appearance across all bars, and a part
      // found in several bars looks the same in each.
      colours.try_emplace(name, colours.size());
      sum += value;
    }
    topValue = std::max(topValue, sum);
  }
  // The axis and bars end here; the 140 units added below hold the legend to their right.
  const double barsWidth = kLeft + static_cast<double>(stacks.size()) * (barWidth + gap) + gap;
  const double width = barsWidth + 140;
  std::string svg = Open(id, title, width);
  const ValueAxis axis = DrawValueAxis(svg, topValue, barsWidth, "");
  for (std::size_t i = 0; i < stacks.size(); ++i) {
    const double x = kLeft + gap + static_cast<double>(i) * (barWidth + gap);
    // Running sum of the parts drawn so far. Parts of 30 and 20 cover 0 to 30 and 30 to 50.
    double base = 0;
    for (const auto& [name, value] : stacks[i].parts) {
      svg += "<rect class=\"mark\" x=\"" + Num(x) + "\" y=\"" + Num(axis.Y(base + value)) + "\" width=\"" +
             Num(barWidth) + "\" height=\"" + Num(std::max(axis.Y(base) - axis.Y(base + value), 1.0)) + "\" fill=\"" +
             Colour(colours[name]) + "\"><title>" + Escape(stacks[i].label + ", " + name) + ": " + Num(value) +
             "</title></rect>\n";
      base += value;
    }
    // After the loop base is the sum of the whole bar, so this writes the total above it.
    svg += Text(x + barWidth / 2, axis.Y(base) - 3, Num(base));
    svg += Text(x + barWidth / 2, kTop + kHeight + 14, stacks[i].label);
  }
  double y = kTop + 4;
  // The map is sorted, so the legend lists names alphabetically whatever order the colours were
  // given in.
  for (const auto& [name, colour] : colours) {
    svg += "<rect x=\"" + Num(barsWidth + 10) + "\" y=\"" + Num(y) + "\" width=\"10\" height=\"10\" fill=\"" +
           Colour(colour) + "\"/>\n" + Text(barsWidth + 24, y + 9, name, "start");
    y += 14;
  }
  return svg + "</svg>\n";
}

std::string RateGrid(const std::string& id, const std::string& title, const std::string& rowName,
                     const std::string& columnName, const std::vector<Cell>& cells) {
  const double size = 40;
  // Rows and columns count from 1, and the largest ones seen set the size of the grid. Pairs
  // without a cell stay blank.
  int rows = 0, columns = 0;
  for (const Cell& c : cells) {
    rows = std::max(rows, c.row);
    columns = std::max(columns, c.column);
  }
  const double width = kLeft + size * columns + 20, height = kTop + size * rows + 40;
  std::string svg = "<h2>" + Escape(title) + "</h2>\n<svg id=\"" + id + "\" xmlns=\"http://www.w3.org/2000/svg\" " +
                    "width=\"" + Num(std::max(width, 200.0)) + "\" height=\"" + Num(height) + "\" role=\"img\">\n";
  // Subtracting 0.5 finds the middle of a row: row 2 is centred at 20 + 40 * 1.5 = 80.
  for (int r = 1; r <= rows; ++r) svg += Text(kLeft - 6, kTop + size * (r - 0.5) + 4, std::to_string(r), "end");
  for (int c = 1; c <= columns; ++c) svg += Text(kLeft + size * (c - 0.5), kTop + size * rows + 14, std::to_string(c));
  svg += Text(kLeft + size * columns / 2, kTop + size * rows + 30, columnName);
  // The rotation turns around the text's own anchor, so both points must stay the same or the name
  // moves away from the grid.
  svg += "<text x=\"12\" y=\"" + Num(kTop + size * rows / 2) + "\" font-size=\"11\" transform=\"rotate(-90 12 " +
         Num(kTop + size * rows / 2) + ")\" text-anchor=\"middle\">" + Escape(rowName) + "</text>\n";
  for (const Cell& c : cells) {
    const double x = kLeft + size * (c.column - 1), y = kTop + size * (c.row - 1);
    // Blends from red to green and needs a rate within 0 to 1 to give valid colour values. A rate
    // of 0.75 gives red 55 and green 143.
    const int red = static_cast<int>(std::lround(220 * (1 - c.rate))),
              green = static_cast<int>(std::lround(190 * c.rate));
    // The square is 2 units smaller than its place, which leaves a gap between neighbours; the
    // texts below are centred on the smaller square, hence their -1.
    svg += "<rect class=\"mark\" x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(size - 2) + "\" height=\"" +
           Num(size - 2) + "\" fill=\"rgb(" + std::to_string(red) + "," + std::to_string(green) + ",60)\"><title>" +
           Escape(rowName) + " " + std::to_string(c.row) + ", " + Escape(columnName) + " " + std::to_string(c.column) +
           ": " + Num(c.rate * 100) + "% of " + std::to_string(c.sample) + "</title></rect>\n";
    svg += "<text x=\"" + Num(x + size / 2 - 1) + "\" y=\"" + Num(y + 16) +
           "\" font-size=\"10\" text-anchor=\"middle\" fill=\"#fff\">" + Num(c.rate * 100) + "%</text>\n";
    svg += "<text x=\"" + Num(x + size / 2 - 1) + "\" y=\"" + Num(y + 30) +
           "\" font-size=\"9\" text-anchor=\"middle\" fill=\"#fff\">n=" + std::to_string(c.sample) + "</text>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace charts
