#pragma once
// Figures beside their baselines. A figure's benchmark takes one sample of
// the figure and one of its baseline in each iteration, alternating which
// comes first, so that both see the same load of the machine; the medians
// and their ratio go into the benchmark's counters and into the lines that
// the suite prints at its end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

enum class Unit { Seconds, Bytes };

class Paired {
 public:
  Paired(std::string figure, std::string baseline, Unit unit = Unit::Seconds)
      : figure_(std::move(figure)), baseline_(std::move(baseline)), unit_(unit) {}

  void AddFigure(double value) { figures_.push_back(value); }
  void AddBaseline(double value) { baselines_.push_back(value); }

  // Runs `figure` and `baseline` (each returning its sample, negative when
  // it failed) once per iteration of `state`, the baseline first in every
  // other iteration. The figure's sample is the iteration's time.
  template <typename Figure, typename Baseline>
  void Run(benchmark::State& state, Figure&& figure, Baseline&& baseline) {
    bool baselineFirst = true, failed = false;
    for (auto _ : state) {
      const double b1 = baselineFirst ? baseline() : 0;
      const double f = figure();
      const double b2 = baselineFirst ? 0 : baseline();
      if (f < 0 || b1 < 0 || b2 < 0) {
        state.SkipWithError((f < 0 ? figure_ : baseline_).c_str());
        failed = true;
        break;
      }
      AddFigure(f);
      AddBaseline(baselineFirst ? b1 : b2);
      baselineFirst = !baselineFirst;
      if (unit_ == Unit::Seconds) state.SetIterationTime(f);
    }
    if (!failed) Report(state);
  }

  // The medians into the counters of `state` and the suite's closing lines.
  void Report(benchmark::State& state) const;

 private:
  std::string figure_, baseline_;
  Unit unit_;
  std::vector<double> figures_, baselines_;
};

// Seconds taken by `work`.
template <typename Work>
double Seconds(Work&& work) {
  const auto t0 = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The closing lines: each figure, its baseline and their ratio.
void PrintRatios();

}  // namespace bench
