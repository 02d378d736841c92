// Peak memory of vuzo at its main menu, against the bare program at its one
// screen.
#include "paired.h"
#include "scratch_folder.h"
#include "terminal_program.h"

namespace bench {
namespace {

double PeakAtFrame(const std::string& program, const std::string& marker, const std::string& folder) {
  TerminalProgram run(program, folder);
  return run.WaitForFrame(marker) < 0 ? -1 : run.PeakMemory();
}

void PeakMemory(benchmark::State& state) {
  const ScratchFolder folder;
  FirstFrame(kVuzo, kVuzoMenuMarker, folder.Path());
  Paired("peak memory: vuzo at the main menu", "bare ncursesw program, one screen", Unit::Bytes)
      .Run(
          state, [&] { return PeakAtFrame(kVuzo, kVuzoMenuMarker, folder.Path()); },
          [&] { return PeakAtFrame(kBareScreen, kBareMarker, folder.Path()); });
}
BENCHMARK(PeakMemory)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
