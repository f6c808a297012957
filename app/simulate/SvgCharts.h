#pragma once
#include <string>
#include <vector>

// The inline SVG charts of the balance pages. Every chart has a heading, axes with ticks and labels, and draws its
// data as elements of class "mark" (a page check counts them); hovering a mark shows its values.
namespace charts {

std::string Escape(const std::string& text);
// At most one decimal, none when whole.
std::string Num(double v);

// A bar: the median (drawn, and labelled at its top) with an optional whisker to the 90th percentile, and the
// sample it stands for, written under its label.
struct Bar {
  std::string label;
  double value = 0;
  double high = -1;  // below 0: no whisker
  int sample = 0;
};
std::string BarChart(const std::string& id, const std::string& title, const std::string& unit,
                     const std::vector<Bar>& bars);

// A curve over x: the median as a line, the 10th to 90th percentile as a shaded band.
struct BandPoint {
  double x = 0;
  double low = 0, mid = 0, high = 0;
};
struct Series {
  std::string name;
  std::vector<BandPoint> points;
};
// With yLabels the y values are their indices (a progression's stages), ticked by those names.
std::string BandChart(const std::string& id, const std::string& title, const std::string& xName,
                      const std::vector<Series>& series, const std::vector<std::string>& yLabels = {});

// Bars of parts stacked on each other (sources of a currency), one colour per part name across the chart.
struct Stack {
  std::string label;
  std::vector<std::pair<std::string, double>> parts;
};
std::string StackedBars(const std::string& id, const std::string& title, const std::vector<Stack>& stacks);

// A grid of cells coloured by a rate from 0 (red) to 1 (green), each with its sample size.
struct Cell {
  int row = 0, column = 0;
  double rate = 0;
  int sample = 0;
};
std::string RateGrid(const std::string& id, const std::string& title, const std::string& rowName,
                     const std::string& columnName, const std::vector<Cell>& cells);

}  // namespace charts
