/*
 * Reduces a figure's samples to medians and keeps them for the table printed at the end of the
 * suite. Paired::Run calls Report only when no sample failed, so a failed run adds no line.
 * PrintRatios reads the same list and has to come after the benchmarks.
 */
#include "paired.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

struct Line {
  std::string figure, baseline;
  Unit unit;
  double figureMedian, baselineMedian;
  int samples;
};

std::vector<Line>& Lines() {
  static std::vector<Line> lines;
  return lines;
}

// Sorts its own copy, leaving the samples in order; 1, 2, 3, 10 gives 2.5, and no samples give 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A value with the unit that keeps it readable.
std::string Format(double value, Unit unit) {
  // Seconds are scaled by size: 0.00025 falls below 1e-3 and prints as "250.00 us".
  char text[32];
  if (unit == Unit::Bytes) {
    std::snprintf(text, sizeof text, "%.0f KiB", value / 1024);
  } else if (value >= 1e-3) {
    std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
  } else if (value >= 1e-6) {
    std::snprintf(text, sizeof text, "%.2f us", value * 1e6);
  } else {
    std::snprintf(text, sizeof text, "%.1f ns", value * 1e9);
  }
  return text;
}

}  // namespace

void Paired::Report(benchmark::State& state) const {
  const double f = Median(figures_), b = Median(baselines_);
  const double scale = unit_ == Unit::Seconds ? 1e3 : 1.0 / 1024;  // ms, KiB
  state.counters["figure"] = f * scale;
  state.counters["baseline"] = b * scale;
  state.counters["ratio"] = b > 0 ? f / b : 0;
  // A benchmark function runs more than once only when it is repeated; the
  // last run's medians stand.
  auto& lines = Lines();
  // The figure's name alone is the key; a repeat overwrites its line in place and keeps the
  // table's order.
  auto same = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.figure == figure_; });
  Line line{figure_, baseline_, unit_, f, b, static_cast<int>(figures_.size())};
  if (same != lines.end()) {
    *same = line;
  } else {
    lines.push_back(line);
  }
}

void PrintRatios() {
  std::printf("\n%-52s %12s   %-34s %12s %8s\n", "figure", "median", "baseline", "median", "ratio");
  for (const Line& l : Lines()) {
    // A ratio of the two medians, not a median of ratios; a zero baseline shows 0.
    const double ratio = l.baselineMedian > 0 ? l.figureMedian / l.baselineMedian : 0;
    std::printf("%-52s %12s   %-34s %12s %7.2fx\n", l.figure.c_str(), Format(l.figureMedian, l.unit).c_str(),
                l.baseline.c_str(), Format(l.baselineMedian, l.unit).c_str(), ratio);
  }
  std::fflush(stdout);
}

}  // namespace bench
