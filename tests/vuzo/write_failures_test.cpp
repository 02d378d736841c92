// Every save of vuzo that writes records, with each of its writes failing in
// turn as on a full disk: what each failure leaves is judged by the shared
// checker (tests/support/write_failures.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/race_line.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "support/race_line_keys.h"
#include "support/racelines_fixture.h"
#include "support/scripted_run.h"
#include "support/write_failures.h"
#include "vuzo/frame/data_path_selection.h"
#include "vuzo/frame/factor_editor.h"
#include "vuzo/frame/factor_screen.h"
#include "vuzo/frame/open_data_files.h"
#include "vuzo/racelines/greyhound_screen.h"
#include "vuzo/racelines/race_line_correction.h"
#include "vuzo/racelines/race_line_entry.h"
#include "vuzo/state/vuzo_state.h"

namespace {

using platform::Bytes;
using racelines_test::Concat;
using racelines_test::Entry;
using racelines_test::Line;
using testing_support::CareerTotals;
using testing_support::FailEachWriteInTurn;
using testing_support::LineKeys;
using testing_support::NameAndKennel;
using testing_support::SavedFiles;
using testing_support::ScriptedRun;
namespace keys = platform::keys;

const SavedFiles kDogFiles{"dog.dat", "dog.idx", {}};

// BOBBY DAZZLER with lines in records 2 and 3, ARROW KING in 4 and 5.
void TwoGreyhounds(ScriptedRun& run) {
  run.WriteFile("dog.dat", Concat(std::vector<data::RaceLine>{data::RaceLine{}, Line("BOBBY DAZZLER", 3),
                                                              Line("BOBBY DAZZLER"), Line("ARROW KING", 5),
                                                              Line("ARROW KING")}));
  run.WriteFile("dog.idx",
                Concat(std::vector<data::IndexEntry>{Entry("BOBBY DAZZLER", 2), Entry("ARROW KING", 4)}));
}

// The greyhound screen and the race-line operations as the menus run them.
void RaceLinesOperation(ScriptedRun& run, vuzo::VuzoState& st, int mode, const std::function<void()>& armed,
                        const std::function<void()>& operation) {
  racelines_test::StartUpDefaults(run.P(), st);
  racelines_test::OpenDataFiles(run.P());
  st.AddLinesMode = static_cast<std::int16_t>(mode);
  st.DefaultTrackPref = " ";
  vuzo::DrawGreyhoundScreen(run.P(), st);
  armed();
  operation();
}

// Menu A on empty files: a new greyhound's first line (record 1 reserved,
// the line, its index entry), then its second line and the relink.
TEST(WriteFailures, NewGreyhoundWithTwoLines) {
  const int writes = FailEachWriteInTurn(kDogFiles, [](ScriptedRun& run, const std::function<void()>& armed) {
    vuzo::VuzoState st;
    run.WriteFile("dog.dat", {});
    run.WriteFile("dog.idx", {});
    run.Console().Type(NameAndKennel("rapid robin", 12) + LineKeys({.date = "031595"}) +
                       CareerTotals(10, 3, 2, 1));
    run.Console().Keys({keys::F(1)});
    run.Console().Type("12\r" + LineKeys({.date = "032295"}));
    run.Console().Keys({keys::F(1)});
    run.Console().Type("12\r\r");  // Enter at the next date ends the entry
    RaceLinesOperation(run, st, 0, armed, [&] { vuzo::EnterRaceLines(run.P(), st); });
  });
  EXPECT_EQ(writes, 5);
}

// Menu B: two lines added to a greyhound of two lines, each written and then
// linked behind the last.
TEST(WriteFailures, TwoLinesAddedToAGreyhound) {
  const int writes = FailEachWriteInTurn(kDogFiles, [](ScriptedRun& run, const std::function<void()>& armed) {
    vuzo::VuzoState st;
    TwoGreyhounds(run);
    run.Console().Type("bobby\r" + LineKeys({.date = "032295"}));
    run.Console().Keys({keys::F(1)});
    run.Console().Type(LineKeys({.date = "032995"}));
    run.Console().Keys({keys::F(1)});
    run.Console().Type("\r");
    RaceLinesOperation(run, st, 1, armed, [&] {
      vuzo::SelectGreyhound(run.P(), st);
      vuzo::EnterRaceLines(run.P(), st);
    });
  });
  EXPECT_EQ(writes, 4);
}

// Menu C: line 2 rewritten, then line 1 ended at ("@").
TEST(WriteFailures, TwoCorrections) {
  const int writes = FailEachWriteInTurn(kDogFiles, [](ScriptedRun& run, const std::function<void()>& armed) {
    vuzo::VuzoState st;
    TwoGreyhounds(run);
    run.Console().Type("bobby\r2\r4\r9\ra\r1\r@\r");
    run.Console().Type("\x1b\x1b\x1b");  // Esc at the next choice and the prompt, one for a message
    RaceLinesOperation(run, st, 1, armed, [&] {
      vuzo::SelectGreyhound(run.P(), st);
      vuzo::CorrectRaceLines(run.P(), st);
    });
  });
  EXPECT_EQ(writes, 2);
}

// factor.fil of two sets whose data path is the current folder.
void TwoSets(ScriptedRun& run) {
  Bytes set(184, 0);
  platform::PutInt16(set, 8, 4);
  platform::PutSingle(set, 0, 1.5f);
  platform::PutText(set, 145, 29, "");
  Bytes both = set;
  platform::PutInt16(set, 8, 5);
  both.insert(both.end(), set.begin(), set.end());
  run.WriteFile("factor.fil", both);
}

// The opening of the data files, as start-up does it, then the operation.
void FrameOperation(ScriptedRun& run, vuzo::VuzoState& st, const std::function<void()>& armed,
                    const std::function<void()>& operation) {
  racelines_test::StartUpDefaults(run.P(), st);
  vuzo::OpenDataFiles(run.P(), st);
  vuzo::BuildFactorScreenLayout(st);
  armed();
  operation();
}

// The factor editor: F2 twice (two sets appended, each the set in use in
// turn), then F10 saves the set in use.
TEST(WriteFailures, FactorEditorAddsTwoSetsAndSaves) {
  const SavedFiles files{"", "", {{"factor.fil", 184}}};
  const int writes = FailEachWriteInTurn(files, [](ScriptedRun& run, const std::function<void()>& armed) {
    vuzo::VuzoState st;
    TwoSets(run);
    run.Console().Keys({keys::kEsc, keys::F(2), " ", keys::F(2), " ", keys::F(10), " "});
    FrameOperation(run, st, armed, [&] {
      vuzo::DrawFactorScreen(run.P(), st);
      vuzo::EditFactorSet(run.P(), st);
    });
  });
  EXPECT_EQ(writes, 3);
}

// The data-path selection: set 2 made the default.
TEST(WriteFailures, DataPathSelectionWritesTheDefaultSet) {
  const SavedFiles files{"", "", {{"default.fac", 2}, {"factor.fil", 184}}};
  const int writes = FailEachWriteInTurn(files, [](ScriptedRun& run, const std::function<void()>& armed) {
    vuzo::VuzoState st;
    TwoSets(run);
    run.WriteFile("default.fac", Bytes{1, 0});
    run.Console().Type("2\ry\r ");
    FrameOperation(run, st, armed, [&] { vuzo::ChangeDataPath(run.P(), st); });
  });
  EXPECT_EQ(writes, 1);
}

}  // namespace
