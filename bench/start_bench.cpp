// Start: vuzo from its start to the last byte of its first main-menu frame,
// against the bare program from its start to its one screen.
#include "paired.h"
#include "support/temp_folder.h"
#include "terminal_program.h"

namespace bench {
namespace {

void Start(benchmark::State& state) {
  const testing_support::TempFolder folder;  // vuzo makes its files there on the first start
  const std::string dir = folder.Path().string();
  FirstFrame(kVuzo, kVuzoMenuMarker, dir);
  Paired("start: vuzo to its first main-menu frame", "bare ncursesw program, one screen")
      .Run(
          state, [&] { return FirstFrame(kVuzo, kVuzoMenuMarker, dir); },
          [&] { return FirstFrame(kBareScreen, kBareMarker, dir); });
}
BENCHMARK(Start)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
