// Peak memory of vuzo at its main menu, against the bare program at its one
// screen.
#include "paired.h"
#include "support/temp_folder.h"
#include "terminal_program.h"

namespace bench {
namespace {

double PeakAtFrame(const std::string& program, const std::string& marker, const std::string& folder) {
  TerminalProgram run(program, folder);
  return run.WaitForFrame(marker) < 0 ? -1 : run.PeakMemory();
}

void PeakMemory(benchmark::State& state) {
  const testing_support::TempFolder folder;
  const std::string dir = folder.Path().string();
  FirstFrame(kVuzo, kVuzoMenuMarker, dir);
  Paired("peak memory: vuzo at the main menu", "bare ncursesw program, one screen", Unit::Bytes)
      .Run(
          state, [&] { return PeakAtFrame(kVuzo, kVuzoMenuMarker, dir); },
          [&] { return PeakAtFrame(kBareScreen, kBareMarker, dir); });
}
BENCHMARK(PeakMemory)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
