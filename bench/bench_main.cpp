// The suite's entry: Google Benchmark's run, then the figures beside their
// baselines.
#include <benchmark/benchmark.h>

#include "paired.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  bench::PrintRatios();
  benchmark::Shutdown();
  return 0;
}
