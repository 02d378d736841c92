// A main-menu pass: a key that is no entry draws the menu again, title
// program included. Measured as the difference between vuzo ending on Esc
// after that many passes and ending on Esc alone, per pass; against the bare
// program from its start to its one screen.
#include <string>

#include "paired.h"
#include "support/temp_folder.h"
#include "terminal_program.h"

namespace bench {
namespace {

constexpr int kPasses = 20;

// Seconds from typing `keys` at vuzo's main menu to its end.
double UntilEnd(const std::string& folder, const std::string& keys) {
  TerminalProgram vuzo(kVuzo, folder);
  if (vuzo.WaitForFrame(kVuzoMenuMarker) < 0) return -1;
  return vuzo.TypeUntilEnd(keys);
}

void MenuPass(benchmark::State& state) {
  const testing_support::TempFolder folder;
  const std::string dir = folder.Path().string();
  FirstFrame(kVuzo, kVuzoMenuMarker, dir);
  const std::string passes = std::string(kPasses, 'z') + "\x1b";
  Paired("main-menu pass (a key that is no entry)", "bare ncursesw program, one screen")
      .Run(
          state,
          [&] {
            const double many = UntilEnd(dir, passes);
            const double none = UntilEnd(dir, "\x1b");
            return many < 0 || none < 0 ? -1 : std::max(0.0, many - none) / kPasses;
          },
          [&] { return FirstFrame(kBareScreen, kBareMarker, dir); });
}
BENCHMARK(MenuPass)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
