// The auto-pick mask editor as the user sees it: whole runs of patedit with
// scripted keys, checked on the cells and on the bytes of autopick.msk.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/record_files.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "support/screen_picture.h"
#include "support/scripted_run.h"
#include "support/stand_in.h"
#include "support/write_failures.h"
#include "utilities/patedit/mask_editor.h"

namespace {

namespace keys = platform::keys;
using platform::Bytes;
using testing_support::ExpectColours;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::ScriptedRun;

// A mask takes 101 bytes: 15 of label, 50 of pattern and 36 that the editor does not show. Most
// tests take the bytes they started from, apply just the edits they typed and compare the whole
// file, so a change to a neighbouring mask or to the 36 unused bytes fails them as well.
constexpr std::size_t kRecord = 101;

// Record k of a test file: label "LABEL k", pattern "PATTERN k", and bytes
// 65 to 100 holding k, so that unused bytes can be told apart.
Bytes Record(int k) {
  // The fill comes first and the two texts are laid over it, which leaves k in bytes 65 to 100
  // alone.
  Bytes r(kRecord, static_cast<std::uint8_t>(k));
  platform::PutText(r, 0, 15, "LABEL " + std::to_string(k));
  platform::PutText(r, 15, 50, "PATTERN " + std::to_string(k));
  return r;
}

Bytes Records(int n) {
  Bytes all;
  for (int k = 1; k <= n; ++k) {
    const Bytes r = Record(k);
    all.insert(all.end(), r.begin(), r.end());
  }
  return all;
}

// Masks count from 1 as on the screen, so k = 2 gives bytes 101 to 201. The file must hold k whole
// records, as nothing here checks its length.
Bytes RecordOf(const Bytes& file, int k) {
  const auto length = static_cast<std::ptrdiff_t>(kRecord);
  return Bytes(file.begin() + (k - 1) * length, file.begin() + k * length);
}

struct Patedit {
  ScriptedRun run;
  patedit::PateditState st;

  // A null file means that the run starts with no autopick.msk, which is a different case from an
  // empty one.
  explicit Patedit(const Bytes* file = nullptr) {
    if (file) run.WriteFile("autopick.msk", *file);
    testing_support::AddStandIn(run, "vuzo");
  }
  // Runs patedit on `ks`; with `thenEsc` an Esc at the prompt saves and leaves.
  Outcome Run(const std::vector<std::string>& ks, bool thenEsc = true) {
    // These keys follow whatever the test has already queued through Type or Console().Keys, and
    // the closing Esc comes last. The script must therefore have brought the editor back to the
    // number prompt by then: an Esc that meets a label or pattern field only keeps that field, and
    // the run ends for want of keys without saving.
    run.Keys(ks);
    if (thenEsc) run.Console().Keys({keys::kEsc});
    return run.Run([&] { patedit::EditPickMasks(run.P(), st); });
  }
  void Type(const std::string& text) { run.Console().Type(text); }
  const platform::Screen& Screen() { return run.Screen(); }
  Bytes File() { return run.ReadFile("autopick.msk"); }
};

TEST(MaskEditor, NoFileShowsFifteenEmptyMasksAndEscWritesThem) {
  Patedit p;
  const Outcome out = p.Run({});
  EXPECT_EQ(out.kind, Outcome::Started);
  EXPECT_EQ(out.startedName, "vuzo");
  // Esc saves even when nothing was edited, and the file is always made up to fifteen masks: 15 *
  // 101 = 1515 zero bytes here.
  EXPECT_EQ(p.File(), Bytes(15 * kRecord, 0));
  EXPECT_FALSE(p.run.P().files.IsOpen(data::kMaskFile));

  // The title window (frame 15 above and left, 0 below and right) with the
  // title in the 0 on 3 that its frame leaves, the shaded field in 3 on 4,
  // the mask window whose list, hint and prompt are in 15 on 1 (empty masks
  // show blanks), the shadows, and row 25 black on black.
  EXPECT_TRUE(testing_support::ShowsPicture(
      p.Screen(), 1, 1,
      {
          {"┌────────────────────────────────────────────────────────────────────────────┐░░",
           "UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU--"},
          {"│   KESTRANE     A U T O  -  P I C K   Parameters and Masks                  │░░",
           "Uwwkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkwwwwwwwwwwwwwwwwwwks-"},
          {"└────────────────────────────────────────────────────────────────────────────┘░░",
           "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkks-"},
          {"░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
           "-ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss-"},
          {"░░┌──────────────────────────────────────────────────────────────────────┐░░░░░░",
           "--uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu------"},
          {"░░│  1)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│  2)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│  3)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│  4)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│  5)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│  6)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│  7)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│  8)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│  9)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│ 10)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│ 11)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│ 12)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│ 13)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│ 14)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│ 15)                                                                  │░░░░░░",
           "--uWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░│                                                                      │░░░░░░",
           "--uWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWLs-----"},
          {"░░│ [ESC] to quit                                                        │░░░░░░",
           "--uWLLLLLLLLLLLLLWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWLs-----"},
          {"░░└────Enter number to change : [   ] ───────────────────────────────────┘░░░░░░",
           "--LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLs-----"},
          {"░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
           "---ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss-----"},
          {"                                                                                ",
           "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK"},
      },
      {{'U', {15, 3}},
       {'k', {0, 3}},
       {'w', {14, 3}},
       {'-', {3, 4}},
       {'u', {0, 1}},
       {'L', {15, 1}},
       {'W', {14, 1}},
       {'s', {8, 0}},
       {'K', {0, 0}}}));
}

TEST(MaskEditor, ThreeRecordsAreShownAndFifteenWritten) {
  const Bytes file = Records(3);
  Patedit p(&file);
  ASSERT_EQ(p.Run({}).kind, Outcome::Started);
  const platform::Screen& s = p.Screen();
  // Mask k stands on row 5 + k, its number from column 5, the label in columns 9 to 23 and the
  // pattern in 24 to 73. The 69 cells checked here are 4 + 15 + 9 and 41 blanks.
  EXPECT_EQ(Row(s, 6, 5, 73), " 1) LABEL 1        PATTERN 1" + std::string(41, ' '));
  EXPECT_EQ(Row(s, 8, 9, 23), "LABEL 3        ");
  // Mask 4 is not in the file, so both its fields are blank.
  EXPECT_EQ(Row(s, 9, 9, 73), std::string(65, ' '));
  Bytes expected = file;
  // Twelve zeroed masks are added behind the three that were read.
  expected.resize(15 * kRecord, 0);
  EXPECT_EQ(p.File(), expected);
}

TEST(MaskEditor, TwentyRecordsLeaveSixteenToTwentyUntouched) {
  const Bytes file = Records(20);
  Patedit p(&file);
  p.run.Console().Keys({"2", keys::kEnter});
  p.Type("NEW LABEL\r");
  // This Enter answers the pattern prompt that follows each label and keeps the old pattern.
  // Without it the Esc from Run would be spent on that field instead of saving.
  p.run.Console().Keys({keys::kEnter});
  ASSERT_EQ(p.Run({}).kind, Outcome::Started);
  // The copy keeps its full 2020 bytes. Masks 16 to 20 lie beyond what the screen lists, and a
  // save that wrote just its own fifteen would lose them.
  Bytes expected = file;
  platform::PutText(expected, kRecord + 0, 15, "NEW LABEL");
  EXPECT_EQ(p.File(), expected);
  EXPECT_EQ(Row(p.Screen(), 20, 9, 23), "LABEL 15       ");
}

TEST(MaskEditor, EnterAtTheLabelKeepsItAndANewPatternReplacesTheOld) {
  const Bytes file = Records(5);
  Patedit p(&file);
  // The first Enter closes the number 4, the second leaves the label as it is.
  p.run.Console().Keys({"4", keys::kEnter, keys::kEnter});
  p.Type("1-2,3\r");
  ASSERT_EQ(p.Run({}).kind, Outcome::Started);
  Bytes expected = file;
  expected.resize(15 * kRecord, 0);
  // Mask 4 starts at 3 * 101 = 303, so its pattern starts at byte 318.
  platform::PutText(expected, 3 * kRecord + 15, 50, "1-2,3");
  EXPECT_EQ(p.File(), expected);
  // Column 29 must be blank: the old "PATTERN 4" had a letter there, and the shorter new text has
  // to clear it.
  EXPECT_EQ(Row(p.Screen(), 9, 5, 29), " 4) LABEL 4        1-2,3 ");
}

// The label shows the kept text again while the pattern is asked for.
TEST(MaskEditor, EnterAtTheLabelShowsItAgain) {
  const Bytes file = Records(5);
  Patedit p(&file);
  p.run.Console().Keys({"4", keys::kEnter, keys::kEnter});
  // With no Esc the keys run out while the pattern is being asked for, which freezes the screen at
  // that moment for the checks below.
  ASSERT_EQ(p.Run({}, false).kind, Outcome::KeysRanOut);
  const platform::Screen& s = p.Screen();
  EXPECT_EQ(Row(s, 9, 9, 23), "LABEL 4        ");
  // The old pattern is blanked for typing although it is still stored, and the cursor waits at the
  // first cell of the field.
  EXPECT_EQ(Row(s, 9, 24, 73), std::string(50, ' '));
  EXPECT_EQ(s.Row(), 9);
  EXPECT_EQ(s.Col(), 24);
  EXPECT_TRUE(s.CursorVisible());
}

TEST(MaskEditor, LongAnswersAreCutToTheFieldWidths) {
  Patedit p;
  p.run.Console().Keys({"1", "5", keys::kEnter});
  // Twenty letters go into a field of 15. P to T are dropped and must not turn up at the start of
  // the pattern, which is asked for next.
  p.Type("ABCDEFGHIJKLMNOPQRST\r");
  p.Type(std::string(50, 'x') + "0123456789\r");
  ASSERT_EQ(p.Run({}).kind, Outcome::Started);
  const Bytes file = p.File();
  // Mask 15 did not exist before, so the bytes behind the pattern must still be zero after the
  // edit.
  Bytes expected(kRecord, 0);
  platform::PutText(expected, 0, 15, "ABCDEFGHIJKLMNO");
  platform::PutText(expected, 15, 50, std::string(50, 'x'));
  EXPECT_EQ(RecordOf(file, 15), expected);
  EXPECT_EQ(Row(p.Screen(), 20, 9, 73), "ABCDEFGHIJKLMNO" + std::string(50, 'x'));
}

// Esc and the function keys at a field keep it, as Enter alone does; the
// command characters are texts and are stored.
TEST(MaskEditor, KeysAtAFieldKeepItAndCommandCharactersAreStored) {
  const Bytes file = Records(3);
  Patedit p(&file);
  // Esc answers the label of mask 1 and F1 its pattern, so neither key leaves the editor here;
  // only an Esc at the number prompt does.
  p.run.Console().Keys({"1", keys::kEnter, keys::kEsc, keys::F(1)});
  // Up drops the A and B already typed and keeps the old label. The "*" is taken as the pattern at
  // once, with no Enter after it; if it waited for one, the Esc from Run would go to the field and
  // nothing would be saved.
  p.run.Console().Keys({"2", keys::kEnter, "A", "B", keys::kUp, "*"});
  ASSERT_EQ(p.Run({}).kind, Outcome::Started);
  Bytes expected = file;
  expected.resize(15 * kRecord, 0);
  platform::PutText(expected, kRecord + 15, 50, "*");
  EXPECT_EQ(p.File(), expected);
}

// Answers that name no mask draw the screen again and change nothing; the
// next number still edits its mask.
TEST(MaskEditor, AnswersThatNameNoMaskDrawTheScreenAgain) {
  const Bytes file = Records(3);
  Patedit p(&file);
  // The answers lie on both sides of the range 1 to 15, with 1e30 too large for any integer type
  // and abc no number at all. None of them may open a field, or the texts that follow would land
  // in the wrong mask.
  for (const char* answer : {"0", "-1", "16", "99999", "1e30", "abc"}) {
    p.Type(answer);
    p.run.Console().Keys({keys::kEnter});
  }
  // An empty answer and a function key at the prompt count as naming no mask too.
  p.run.Console().Keys({keys::kEnter, keys::F(2)});
  p.Type("3\rNEW\r");
  p.run.Console().Keys({keys::kEnter});
  ASSERT_EQ(p.Run({}).kind, Outcome::Started);
  Bytes expected = file;
  expected.resize(15 * kRecord, 0);
  platform::PutText(expected, 2 * kRecord, 15, "NEW");
  EXPECT_EQ(p.File(), expected);
  // The prompt is clean again: nothing typed is left between the brackets.
  EXPECT_EQ(Row(p.Screen(), 23, 33, 37), "[   ]");
}

// 2.5 rounds to 2, 2.6 to 3: a number rounded halves to even names the mask.
TEST(MaskEditor, TheAnswerIsRoundedHalvesToEven) {
  const Bytes file = Records(3);
  Patedit p(&file);
  // Each group is a number, a label and an empty pattern answer. 2.5 goes down to 2 and 3.5 up to
  // 4, so rounding halves up would miss the first and cutting off the fraction the second.
  p.Type("2.5\rTWO\r\r3.5\rFOUR\r\r");
  ASSERT_EQ(p.Run({}).kind, Outcome::Started);
  const Bytes saved = p.File();
  EXPECT_EQ(platform::GetText(RecordOf(saved, 2), 0, 15), "TWO            ");
  EXPECT_EQ(platform::GetText(RecordOf(saved, 4), 0, 15), "FOUR           ");
  // Mask 3 is the one that either wrong rounding would hit, so it is compared whole, unused bytes
  // included.
  EXPECT_EQ(RecordOf(saved, 3), Record(3));
}

TEST(MaskEditor, NothingIsWrittenBeforeEscAtThePrompt) {
  const Bytes file = Records(3);
  Patedit p(&file);
  p.Type("1\rCHANGED\rCHANGED\r");
  // The edit is complete and the editor is back at its prompt when the keys run out, so just the
  // saving Esc is lacking.
  ASSERT_EQ(p.Run({}, false).kind, Outcome::KeysRanOut);
  // The file has not even grown to fifteen masks: it still holds its 303 bytes, while the screen
  // already shows the new label.
  EXPECT_EQ(p.File(), file);
  EXPECT_EQ(Row(p.Screen(), 6, 9, 23), "CHANGED        ");
}

TEST(MaskEditor, EscWithoutVuzoEndsWithFileNotFoundAfterSaving) {
  ScriptedRun run;
  patedit::PateditState st;
  run.Console().Keys({keys::kEsc});
  const Outcome out = run.Run([&] { patedit::EditPickMasks(run.P(), st); });
  EXPECT_EQ(out.kind, Outcome::Ended);
  EXPECT_EQ(out.message, "File not found");
  // The save comes before the start of vuzo, so all 1515 bytes are on disk although the program
  // ends with a message.
  EXPECT_EQ(run.ReadFile("autopick.msk").size(), 15 * kRecord);
}

// A failure at each write of the save, in turn (the shared checker), over a
// missing file and over one of 20 records and part of a 21st, every label
// retyped: a failed save ends with its condition text and leaves
// autopick.msk as it was; the whole save writes the new labels and keeps
// every byte after record 15. Neither leaves its temporary behind.
TEST(MaskEditorFailures, AFailedSaveLeavesTheOldFileAsItWas) {
  Bytes partial = Records(21);
  // The file ends 37 bytes into record 21, at 2057 bytes in all, which puts a broken record behind
  // the ones that the editor handles.
  partial.resize(20 * kRecord + 37);
  const Bytes* const layouts[] = {nullptr, &partial};
  for (const Bytes* file : layouts) {
    Bytes expected = file ? *file : Bytes();
    // The larger size is taken so that nothing is cut: 2057 bytes stay 2057, while the missing
    // file becomes 1515 zero bytes before the labels go in.
    expected.resize(std::max(expected.size(), 15 * kRecord), 0);
    std::string typed;
    for (int k = 1; k <= 15; ++k) {
      // For k = 1 this types "1\rM1\r\r": the number, the label, and an Enter that keeps the
      // pattern.
      typed += std::to_string(k) + "\rM" + std::to_string(k) + "\r\r";
      platform::PutText(expected, static_cast<std::size_t>(k - 1) * kRecord, 15, "M" + std::to_string(k));
    }
    // The run sets this flag and the last function handed to the checker reads it, so it has to
    // live outside both of them and be set anew in each run.
    bool told = false;
    const int writes = testing_support::FailEachWriteInTurn(
        {"", "", {{"autopick.msk", static_cast<int>(kRecord)}}},
        [&](ScriptedRun& run, const std::function<void()>& armed) {
          if (file) run.WriteFile("autopick.msk", *file);
          testing_support::AddStandIn(run, "vuzo");
          run.Console().Type(typed);
          run.Console().Keys({keys::kEsc});
          // The setup above writes files of its own, so it has to be finished before this call;
          // otherwise a failure could strike the preparation instead of the save.
          armed();
          const Bytes before = run.ReadFile("autopick.msk");
          patedit::PateditState st;
          const Outcome out = run.Run([&] { patedit::EditPickMasks(run.P(), st); });
          told = out.kind == Outcome::Ended && out.message == "Disk full";
          if (told) {
            // On a failed save the old contents must be there whole, not a mixture of old and new
            // masks.
            EXPECT_EQ(run.ReadFile("autopick.msk"), before);
          } else {
            EXPECT_EQ(out.kind, Outcome::Started) << out.message;
            EXPECT_EQ(run.ReadFile("autopick.msk"), expected);
          }
          // This holds after either outcome: a good save has no temporary left over, and a failed
          // one has removed its own.
          EXPECT_FALSE(run.FileExists("autopick.msk.tmp"));
        },
        [&](const ScriptedRun&, const Outcome&) { return told; });
    // One write is expected for either layout, however many masks were changed. The text after the
    // check tells which layout was running when the count is wrong.
    EXPECT_EQ(writes, 1) << (file ? "20 records and part of one" : "no file");
  }
}

}  // namespace
