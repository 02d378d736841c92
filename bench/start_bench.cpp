// Start: vuzo from its start to the last byte of its first main-menu frame,
// against the bare program from its start to its one screen.
#include "paired.h"
#include "scratch_folder.h"
#include "terminal_program.h"

namespace bench {
namespace {

void Start(benchmark::State& state) {
  const ScratchFolder folder;  // vuzo makes its files there on the first start
  FirstFrame(kVuzo, kVuzoMenuMarker, folder.Path());
  Paired("start: vuzo to its first main-menu frame", "bare ncursesw program, one screen")
      .Run(
          state, [&] { return FirstFrame(kVuzo, kVuzoMenuMarker, folder.Path()); },
          [&] { return FirstFrame(kBareScreen, kBareMarker, folder.Path()); });
}
BENCHMARK(Start)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
