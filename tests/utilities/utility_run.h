#pragma once
// Whole runs of a utility's main routine on the scripted console, in a fresh
// folder that is also the data path (no factor.fil: set 1 reads as zero
// bytes, so dog.dat and dog.idx lie in the current folder). A stand-in vuzo
// stands beside the programs, so that a start of vuzo ends the run as
// Outcome::Started.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted_console.h"
#include "support/dog_files.h"
#include "support/scripted_run.h"
#include "support/stand_in.h"
#include "support/write_failures.h"

namespace utilities_test {

using ProgramMain = int (*)(platform::Platform&, std::string_view);

// Runs a utility's save with each of its writes failing in turn (the shared
// checker of tests/support/write_failures.h): `layOut` writes the files and
// queues the keys in the run's fresh folder; the program has no handler, so
// a failed write ends it with the condition text.
inline int FailEachWriteOfUtility(ProgramMain main,
                                  const std::function<void(testing_support::ScriptedRun&)>& layOut) {
  return testing_support::FailEachWriteInTurn(
      {"dog.dat", "dog.idx", {}},
      [&](testing_support::ScriptedRun& run, const std::function<void()>& armed) {
        testing_support::AddStandIn(run, "vuzo");
        layOut(run);
        armed();
        main(run.P(), "");
      },
      testing_support::EndedWithDiskFull);
}

class UtilityRun {
 public:
  UtilityRun() {
    testing_support::AddStandIn(run, "vuzo");
    run.KeepScreens();
  }

  // Typed lines, each ended by Enter; keys as they are.
  void Type(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) {
      run.Console().Type(line);
      run.Console().Keys({platform::keys::kEnter});
    }
  }
  void Keys(std::initializer_list<std::string> keys) { run.Console().Keys(keys); }
  // The number of the next key queued: ShownAt(Mark()) is the screen as it
  // stood when that key was read.
  std::size_t Mark() const { return run.Queued(); }
  const platform::Screen& ShownAt(std::size_t mark) const { return run.ShownAt(mark); }

  testing_support::Outcome Start(ProgramMain main, std::string_view commandLine = "") {
    return run.Run([&] { main(run.P(), commandLine); });
  }

  void WriteDat(const std::vector<data::RaceLine>& records) {
    testing_support::WriteDat(run.Folder(), records);
  }
  void WriteIdx(const std::vector<data::IndexEntry>& entries) {
    testing_support::WriteIdx(run.Folder(), entries);
  }
  data::RaceLine Dat(int r) const { return testing_support::DatRecord(run.Folder(), r); }
  data::IndexEntry Idx(int r) const { return testing_support::IdxRecord(run.Folder(), r); }
  platform::Bytes DatBytes() const { return run.ReadFile("dog.dat"); }
  platform::Bytes IdxBytes() const { return run.ReadFile("dog.idx"); }

  const platform::Screen& Screen() { return run.Screen(); }
  int Beeps() { return run.Console().Beeps(); }

  testing_support::ScriptedRun run;
};

// Record 1 of dog.dat: reserved, zero bytes.
inline data::RaceLine Reserved() { return data::RaceLine(); }

}  // namespace utilities_test
