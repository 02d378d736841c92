#pragma once
// vuzo's race-line tests: a ScriptedRun with the screens kept, a VuzoState
// with the start-up defaults, and dog.dat and dog.idx of its folder laid out
// and read byte for byte. Header only, as it stands on vuzo's own layers
// (which the test programs of vuzo link) rather than on the test support
// library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/index_entry.h"
#include "data/race_line.h"
#include "platform/platform.h"
#include "platform/scripted_console.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "support/dog_files.h"
#include "support/scripted_run.h"
#include "support/vuzo_start_up.h"
#include "vuzo/state/vuzo_state.h"

namespace racelines_test {

using testing_support::Concat;
using testing_support::Entry;
using testing_support::Line;
// The start-up defaults of the race-line operations.
using testing_support::StartUpDefaults;

// Opens dog.dat as file 1 and dog.idx as file 2, as the menus find them.
inline void OpenDataFiles(platform::Platform& pf) { testing_support::OpenDogFiles(pf.files); }

class RaceLinesTest : public ::testing::Test {
 protected:
  RaceLinesTest() {
    run_.KeepScreens();
    StartUpDefaults(pf(), st);
  }

  platform::Platform& pf() { return run_.P(); }
  platform::Screen& screen() { return run_.Screen(); }
  platform::ScriptedConsole& keys() { return run_.Console(); }
  const std::vector<std::string>& messages() const { return run_.Messages(); }
  // The screen as it stood when the key typed after the first `keysBefore`
  // keys of the test was read.
  const platform::Screen& ShownAt(std::size_t keysBefore) const { return run_.ShownAt(keysBefore); }
  // Queues keys: each character of `text` one key.
  void Type(const std::string& text) { keys().Type(text); }
  void Key(const std::string& key) { keys().Keys({key}); }
  std::size_t Queued() const { return run_.Queued(); }

  // dog.dat as the records given (record 1 first); an empty list = an empty file.
  void WriteDat(const std::vector<data::RaceLine>& records) {
    testing_support::WriteDat(run_.Folder(), records);
  }
  void WriteIdx(const std::vector<data::IndexEntry>& entries) {
    testing_support::WriteIdx(run_.Folder(), entries);
  }
  void WriteFile(const std::string& name, const platform::Bytes& b) { run_.WriteFile(name, b); }
  platform::Bytes ReadFile(const std::string& name) const { return run_.ReadFile(name); }
  // Opens dog.dat as file 1 and dog.idx as file 2, as the menus find them.
  void OpenFiles() { OpenDataFiles(pf()); }
  data::RaceLine DatRecord(int r) const { return testing_support::DatRecord(run_.Folder(), r); }
  data::IndexEntry IdxRecord(int r) const { return testing_support::IdxRecord(run_.Folder(), r); }
  std::size_t DatRecords() const { return testing_support::DatRecords(run_.Folder()); }
  std::size_t IdxRecords() const { return testing_support::IdxRecords(run_.Folder()); }

  // The text of a screen row from col1 to col2.
  std::string Row(int row, int col1 = 1, int col2 = 80) {
    return platform::RowText(screen(), row, col1, col2);
  }

  testing_support::ScriptedRun run_;
  vuzo::VuzoState st;
};

}  // namespace racelines_test
