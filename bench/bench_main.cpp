// Runs every benchmark, then prints each figure beside its baseline: a
// benchmark named N_Baseline is the baseline of the benchmark named N.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        units_[run.benchmark_name()] = benchmark::GetTimeUnitString(run.time_unit);
      }
    }
  }

  void PrintRatios() const {
    const std::string suffix = "_Baseline";
    for (const auto& [name, time] : times_) {
      if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        continue;
      const std::string figure = name.substr(0, name.size() - suffix.size());
      const auto it = times_.find(figure);
      if (it == times_.end() || time <= 0) continue;
      std::printf("%-40s %12.3f %s  baseline %12.3f %s  ratio %.2f\n", figure.c_str(), it->second,
                  units_.at(figure).c_str(), time, units_.at(name).c_str(), it->second / time);
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, std::string> units_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
