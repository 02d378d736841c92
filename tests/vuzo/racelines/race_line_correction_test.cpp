// Entry C, the correction of race lines, run as the menu runs it (the
// greyhound screen, the choice of a greyhound, then the correction) on the
// scripted console; checked on dog.dat byte for byte and on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/racelines_fixture.h"

#include "data/race_line.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "support/record_bytes.h"
#include "support/scripted_run.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/racelines/greyhound_screen.h"
#include "vuzo/racelines/race_line_correction.h"
#include "vuzo/state/error_handler.h"
#include "vuzo/state/vuzo_state.h"

namespace {

using platform::Bytes;
using testing_support::I16;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::ScriptedRun;
namespace keys = platform::keys;

const char kPrompt[] = "Press [F1]=Accept,[F3=Delete Dog,[Esc]=Cancel, 'T'ag, or # to Modify : ";

using racelines_test::Concat;
using racelines_test::Entry;

// The fixture's line of the year 94 whose unused and reserved bytes and
// priorFirstLine hold a pattern, so that a rewrite that loses them shows.
data::RaceLine Line(const std::string& name, std::int32_t next, const std::string& date, int seed) {
  data::RaceLine r = racelines_test::Line(name, next, date);
  for (int i = 86; i < 124; ++i)
    r.raw[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x80 + seed * 3 + i % 11);
  r.year = "94";
  r.starts = static_cast<std::int16_t>(10 + seed);
  r.priorFirstLine = 1000 + seed;
  return r;
}

class CorrectionTest : public ::testing::Test {
 protected:
  // BOBBY DAZZLER: lines 1 to 3 in records 2 to 4. ARROW KING: 5 lines in
  // records 5 to 9. Record 1 is the reserved record.
  CorrectionTest() {
    std::vector<data::RaceLine> dat{data::RaceLine()};
    dat.push_back(Line("BOBBY DAZZLER", 3, "01/05/95 ", 1));
    dat.push_back(Line("BOBBY DAZZLER", 4, "02/06/95 ", 2));
    dat.push_back(Line("BOBBY DAZZLER", 0, "03/07/95 ", 3));
    for (int k = 0; k < 5; ++k) {
      dat.push_back(Line("ARROW KING", k < 4 ? 6 + k : 0, "04/0" + std::to_string(k + 1) + "/95 ", 10 + k));
    }
    original = Concat(dat);
    run.WriteFile("dog.dat", original);
    const std::vector<data::IndexEntry> idx{Entry("ARROW KING", 5), Entry("BOBBY DAZZLER", 2)};
    run.WriteFile("dog.idx", Concat(idx));
    racelines_test::StartUpDefaults(run.P(), st);
    racelines_test::OpenDataFiles(run.P());
  }

  // Menu C: the screen, the greyhound, and the correction unless the choice
  // of the greyhound gave -1.
  Outcome MenuC() {
    return run.Run([&] {
      st.StatusCode = 0;
      vuzo::DrawGreyhoundScreen(run.P(), st);
      vuzo::SelectGreyhound(run.P(), st);
      if (st.StatusCode != -1) vuzo::CorrectRaceLines(run.P(), st);
    });
  }
  void Type(const std::string& text) { run.Console().Type(text); }
  void Key(const std::string& key) { run.Console().Keys({key}); }

  Bytes Dat() const { return run.ReadFile("dog.dat"); }
  // `original` with `bytes` written at `offset` of record `record`.
  Bytes Patched(int record, std::ptrdiff_t offset, const Bytes& bytes) const {
    Bytes b = original;
    std::copy(bytes.begin(), bytes.end(), b.begin() + (record - 1) * data::kRaceLineLength + offset);
    return b;
  }
  std::string Screen(int row, int col1, int col2) { return Row(run.Screen(), row, col1, col2); }

  ScriptedRun run;
  vuzo::VuzoState st;
  Bytes original;
};

Bytes Txt(const std::string& s) { return Bytes(s.begin(), s.end()); }
TEST_F(CorrectionTest, OneItemAndOneTotalChangeExactlyThoseBytes) {
  Type("bob\r");
  Type("2\r");  // line 2, record 3
  Type("5\r");  // post to finish
  Type("21332\r");
  Type("14\r");  // starts
  Type("20\r");
  Type("A\r");
  Key(keys::kEsc);  // no further line
  Type("C\r");
  EXPECT_EQ(MenuC().kind, Outcome::Returned);
  EXPECT_EQ(run.Console().KeysLeft(), 0u);

  Bytes expected = Patched(3, 31, Txt("21332"));
  std::copy_n(I16(20).begin(), 2, expected.begin() + 2 * data::kRaceLineLength + 52);
  EXPECT_EQ(Dat(), expected);
  EXPECT_EQ(st.StatusCode, -2);  // as the last choice left it
  EXPECT_EQ(st.ChosenLine, 0);
  // The lines shown again: line 2 with its new calls.
  EXPECT_EQ(Screen(16, 1, 9), "02/06/95 ");
  EXPECT_EQ(Screen(16, 26, 34), "2 1 3 3 2");
  EXPECT_EQ(Screen(16, 78, 80), "  2");
  // The item places are blank again; name and kennel number stay.
  EXPECT_EQ(platform::TrimRight(Screen(7, 28, 37)), "");
  EXPECT_EQ(Screen(3, 30, 47), "BOBBY DAZZLER     ");
}

TEST_F(CorrectionTest, ChosenLineIsShownInItsItemsAndTotals) {
  Type("BOB\r");
  Type("3\r");
  EXPECT_EQ(MenuC().kind, Outcome::KeysRanOut);  // at the prompt
  EXPECT_EQ(Screen(3, 30, 47), "BOBBY DAZZLER     ");
  EXPECT_EQ(Screen(4, 30, 32), " 7 ");
  EXPECT_EQ(Screen(5, 30, 38), "03/07/95 ");
  EXPECT_EQ(Screen(9, 30, 34), "30.45");
  EXPECT_EQ(Screen(12, 30, 30), "M");
  EXPECT_EQ(Screen(8, 64, 64), "3");
  EXPECT_EQ(Screen(9, 64, 64), "E");
  EXPECT_EQ(Screen(10, 59, 80), "BUMPED AT THE TURN    ");
  EXPECT_EQ(Screen(6, 52, 55), " 13 ");
  EXPECT_EQ(Screen(6, 60, 62), " 3 ");
  EXPECT_EQ(Screen(22, 4, 74), kPrompt);
  EXPECT_EQ(run.Screen().At(22, 4).bg, 3);
  EXPECT_EQ(run.Screen().At(22, 4).fg, 15);  // as the frame leaves it
  EXPECT_EQ(st.ChosenLine, 3);
  EXPECT_EQ(st.EntryField[2], " 7");
  EXPECT_EQ(st.EntryField[6], "-2  ");
  EXPECT_EQ(st.Walk.CareerStarts, 13);
}

TEST_F(CorrectionTest, F3MarksTheLineDeleted) {
  Type("BOB\r");
  Type("1\r");
  Key(keys::F(3));
  Key(keys::kEsc);
  Type("C\r");
  EXPECT_EQ(MenuC().kind, Outcome::Returned);
  EXPECT_EQ(Dat(), Patched(2, 0, Txt(data::kDeletedLineMark)));
  // Shown again here all the same.
  EXPECT_EQ(Screen(15, 1, 9), "01/05/95 ");
  EXPECT_EQ(Screen(15, 78, 80), "  1");

  // From then on the display shows no line of the greyhound.
  Type("BOB\r");
  Key(keys::kEsc);
  MenuC();
  EXPECT_EQ(platform::TrimRight(Screen(15, 1, 80)), "");
  EXPECT_EQ(st.Walk.LineCount, 1);
}

TEST_F(CorrectionTest, AtSignEndsTheChainAtTheLine) {
  Type("BOB\r");
  Type("2\r");
  Type("@\r");
  Type("3\r");  // line 3 is still chosen by its slot
  EXPECT_EQ(MenuC().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Dat(), Patched(3, 112, Bytes{0, 0, 0, 0}));
  EXPECT_EQ(st.Walk.LineCount, 3);
  EXPECT_EQ(st.ChosenLine, 3);
  EXPECT_EQ(Screen(5, 30, 38), "03/07/95 ");
  EXPECT_EQ(Screen(15, 78, 80), "  1");
  EXPECT_EQ(Screen(16, 78, 80), "  2");
}

TEST_F(CorrectionTest, TagToggles) {
  struct Case {
    int toggles;
    char stored;
  } cases[] = {{1, '*'}, {2, ' '}, {3, '*'}};
  for (const Case& c : cases) {
    run.WriteFile("dog.dat", original);
    // Left at the prompt: the mark as it stands.
    Type("BOB\r");
    Type("1\r");
    for (int i = 0; i < c.toggles; ++i) Type(i % 2 ? "t\r" : "T\r");
    EXPECT_EQ(MenuC().kind, Outcome::KeysRanOut);
    EXPECT_EQ(run.Screen().CharAt(5, 28), c.stored) << c.toggles;
    EXPECT_EQ(st.EntryField[20], std::string(1, c.stored));
    EXPECT_EQ(Dat(), original);

    // Saved.
    Type("BOB\r");
    Type("1\r");
    for (int i = 0; i < c.toggles; ++i) Type("T\r");
    Type("A\r");
    Key(keys::kEsc);
    Type("C\r");
    EXPECT_EQ(MenuC().kind, Outcome::Returned);
    EXPECT_EQ(Dat(), c.stored == ' ' ? original : Patched(2, 60, Txt("*"))) << c.toggles;
  }
}

TEST_F(CorrectionTest, EnterAloneAtThePromptAsksAgainAndSavesNothing) {
  Type("BOB\r");
  Type("1\r");
  Type("\r");
  Type("25\r");  // above 17: the prompt again
  Type("0\r");
  Type("x\r");  // no number
  Type("C\r");
  EXPECT_EQ(MenuC().kind, Outcome::Returned);
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
  EXPECT_EQ(Dat(), original);
  EXPECT_EQ(run.Console().Beeps(), 0);
}

TEST_F(CorrectionTest, EscInsideAnItemLeavesTheLineUnchanged) {
  struct Case {
    const char* item;
    std::vector<std::string> keys;  // typed at the item
  } cases[] = {
      {"6\r", {"3", keys::kEsc}},
      {"3\r", {"1", "2", keys::kEsc}},  // the date entry
      {"7\r", {"3", keys::kEsc}},       // the amount entry
      {"-4\r", {"Z", keys::kEsc}},      // below 1: item 1
  };
  for (const Case& c : cases) {
    Type("BOB\r");
    Type("2\r");
    Type("5\r");
    Type("21332\r");  // changed, then dropped
    Type(c.item);
    for (const std::string& k : c.keys) Key(k);
    EXPECT_EQ(MenuC().kind, Outcome::Returned) << c.item;
    EXPECT_EQ(st.StatusCode, -1) << c.item;
    EXPECT_EQ(run.Console().KeysLeft(), 0u) << c.item;
    EXPECT_EQ(Dat(), original) << c.item;
  }
}

TEST_F(CorrectionTest, EnterAloneAtTheNameOrTheDateEndsTheCorrection) {
  for (const char* item : {"1\r", "3\r"}) {
    Type("BOB\r");
    Type("1\r");
    Type(item);
    Key(keys::kEnter);
    EXPECT_EQ(MenuC().kind, Outcome::Returned) << item;
    EXPECT_EQ(st.StatusCode, 1) << item;
    EXPECT_EQ(Dat(), original) << item;
  }
}

TEST_F(CorrectionTest, LineNumberOutsideTheLinesShownIsNoChoice) {
  // ARROW KING's five lines fill slots 1 to 5; BOBBY DAZZLER has three, so
  // slots 4 and 5 still name ARROW KING's records.
  Type("ARROW\r");
  Key(keys::kEsc);
  MenuC();
  ASSERT_EQ(st.Walk.LineRecordNumbers[4], 8);
  for (const std::string answer : {"4\r", "5\r", "-1\r", "0\r", "x\r", "\r", "\x1b"}) {
    Type("BOB\r");
    Type(answer);
    EXPECT_EQ(MenuC().kind, Outcome::Returned) << answer;
    EXPECT_EQ(st.StatusCode, -2) << answer;
    EXPECT_EQ(st.ChosenLine, 0) << answer;
    EXPECT_EQ(Dat(), original) << answer;
  }
}

// BOBBY DAZZLER's newest line links into ARROW KING's chain (record 6, its
// second line): the walk ends there and counts it as line 4, unseen. That
// line is no choice, so it is never corrected, deleted or cut; the
// greyhound's own lines still are.
TEST_F(CorrectionTest, ALineOfAnotherGreyhoundThatEndsTheWalkIsNoChoice) {
  const Bytes crossLinked = Patched(4, 112, Bytes{6, 0, 0, 0});
  run.WriteFile("dog.dat", crossLinked);
  Type("BOB\r");
  Type("4\r");
  EXPECT_EQ(MenuC().kind, Outcome::Returned);
  EXPECT_EQ(st.Walk.LineCount, 4);
  EXPECT_EQ(run.Console().Beeps(), 1);
  EXPECT_EQ(st.StatusCode, -2);
  EXPECT_EQ(st.ChosenLine, 0);
  EXPECT_EQ(Dat(), crossLinked);

  Type("BOB\r");
  Type("3\r");
  Key(keys::F(3));
  Type("C\r");
  MenuC();
  Bytes deleted = crossLinked;
  std::copy(data::kDeletedLineMark.begin(), data::kDeletedLineMark.end(),
            deleted.begin() + 3 * data::kRaceLineLength);
  EXPECT_EQ(Dat(), deleted);
}

TEST_F(CorrectionTest, LaterChoiceOutsideTheLinesOnlyBeepsAtTheSave) {
  Type("ARROW\r");
  Key(keys::kEsc);
  MenuC();
  Type("BOB\r");
  Type("1\r");
  Type("T\r");
  Type("A\r");  // saves line 1 tagged
  Type("4\r");  // names no line of BOBBY DAZZLER
  Type("T\r");
  Type("A\r");  // only a beep
  Type("C\r");
  const int beeps = run.Console().Beeps();
  EXPECT_EQ(MenuC().kind, Outcome::Returned);
  EXPECT_EQ(run.Console().Beeps() - beeps, 1);
  EXPECT_EQ(Dat(), Patched(2, 60, Txt("*")));
  EXPECT_EQ(st.StatusCode, -2);
}

TEST_F(CorrectionTest, EnterAloneAndStepBackKeepTheItemsAsLoaded) {
  Type("BOB\r");
  Type("2\r");
  for (const char* item : {"2\r", "4\r", "5\r", "6\r", "8\r", "13\r"}) {
    Type(item);
    Key(keys::kEnter);
  }
  Type("9\r");
  Key(keys::kEnter);  // the amount entry's empty field
  Type("11\r");
  Type("<");  // back to item 10
  Type("m\r");
  Type("5\r");
  Key(keys::kUp);  // back to item 4
  Key(keys::kEnter);
  Type("8\r");
  Type("*");           // back to item 1
  Type("<");           // item 1 again
  Type("NEW NAME\r");  // checked, but never written into the line
  Type("A\r");
  Key(keys::kEsc);
  Type("C\r");
  EXPECT_EQ(MenuC().kind, Outcome::Returned);
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
  EXPECT_EQ(Dat(), original);
  EXPECT_EQ(st.Walk.CurrentName, "NEW NAME          ");
}

// A value refused by its check is not kept: Enter alone or a step back after
// it leaves the item as it was before the pass.
TEST_F(CorrectionTest, RefusedValueThenEnterOrStepBackKeepsTheLoadedValue) {
  struct Case {
    const char* item;
    const char* refused;
    std::vector<std::string> then;  // after the message is closed
    Bytes expected;
  } cases[] = {
      {"5\r", "123456\r", {keys::kEnter}, original},                              // post to finish: message 4
      {"6\r", "45\r", {keys::kEnter}, original},                                  // lengths won by: message 5
      {"10\r", "x\r", {"<", keys::kEnter}, original},                             // track pref, back to odds
      {"12\r", "z\r", {keys::kUp, "5", keys::kEnter}, Patched(2, 62, Txt("5"))},  // back to course
      {"11\r", "9\r", {"*", "<", keys::kEsc}, original},  // then item 1; Esc drops all
  };
  for (const Case& c : cases) {
    run.WriteFile("dog.dat", original);
    Type("BOB\r");
    Type("1\r");
    Type(c.item);
    Type(c.refused);
    Key(" ");  // closes the message
    for (const std::string& k : c.then) Key(k);
    if (c.then.back() != keys::kEsc) {
      Type("A\r");
      Key(keys::kEsc);
      Type("C\r");
    }
    const int beeps = run.Console().Beeps();
    EXPECT_EQ(MenuC().kind, Outcome::Returned) << c.item;
    EXPECT_EQ(run.Console().KeysLeft(), 0u) << c.item;
    EXPECT_EQ(run.Console().Beeps() - beeps, 1) << c.item;  // the message only
    EXPECT_EQ(Dat(), c.expected) << c.item;
  }
}

// After a step back the item shows its value as it stands, not the key.
TEST_F(CorrectionTest, StepBackShowsTheItemsValue) {
  Type("BOB\r");
  Type("1\r");
  Type("11\r");
  Type("<");  // item 10 is asked
  EXPECT_EQ(MenuC().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Screen(8, 64, 65), "3 ");
  EXPECT_EQ(st.EntryField[11], "3");
  EXPECT_EQ(run.Screen().Row(), 12);
  EXPECT_EQ(run.Screen().Col(), 30);
}

TEST_F(CorrectionTest, EnterAloneAtTheChecksThatRefuseItAsksAgain) {
  Type("BOB\r");
  Type("1\r");
  Type("11\r");
  Key(keys::kEnter);  // refused: message 20
  Key(" ");           // closes the message
  Type("5\r");
  Type("A\r");
  Key(keys::kEsc);
  Type("C\r");
  const int beeps = run.Console().Beeps();
  EXPECT_EQ(MenuC().kind, Outcome::Returned);
  EXPECT_EQ(run.Console().Beeps() - beeps, 1);
  EXPECT_EQ(Dat(), Patched(2, 62, Txt("5")));
}

TEST_F(CorrectionTest, WinnersLengthsGetTheirSignAndOtherItemsTheirChecks) {
  Type("BOB\r");
  Type("3\r");  // post to finish 21331: a win
  Type("6\r");
  Type("2.5\r");
  Type("8\r");
  Type("c\r");  // upper-cased
  Type("12\r");
  Type("s\r");
  Type("7\r");
  Type("3105\r");  // 31.05
  Type("15\r");
  Type("-3\r");
  Type("2\r");
  Type("12.5\r");  // kennel number 12, halves to even
  Type("F1");      // typed as text: no number, the prompt again
  Key(keys::kEnter);
  Key(keys::F(1));
  Key(keys::kEsc);
  Type("C\r");
  EXPECT_EQ(MenuC().kind, Outcome::Returned);
  Bytes expected = original;
  auto put = [&](std::ptrdiff_t offset, const Bytes& b) {
    std::copy(b.begin(), b.end(), expected.begin() + 3 * data::kRaceLineLength + offset);
  };
  put(41, Txt("-2.5"));
  put(45, Txt("C "));
  put(63, Txt("S"));
  put(36, Txt("31.05"));
  put(54, I16(-3));
  put(106, I16(12));
  EXPECT_EQ(Dat(), expected);
}

// Older files hold the Enter character in items that kept it. Loaded and
// shown, such a value neither moves the cursor nor overwrites the labels;
// kept, it goes back to the file unchanged.
TEST_F(CorrectionTest, ControlCharactersOfAStoredLineShowAsBlanks) {
  data::RaceLine odd = Line("BOBBY DAZZLER", 3, "01/05/95 ", 1);
  odd.postToFinish = "\r    ";
  odd.comments = platform::FitText("\rBUMPED\n", 22);
  odd.grade = "\a ";
  Bytes oddBytes = odd.Encode();
  Bytes dat = original;
  std::copy(oddBytes.begin(), oddBytes.end(), dat.begin() + data::kRaceLineLength);
  run.WriteFile("dog.dat", dat);
  Type("BOB\r");
  Type("1\r");
  Type("13\r");
  Key(keys::kEnter);                             // comments kept as loaded
  EXPECT_EQ(MenuC().kind, Outcome::KeysRanOut);  // at the prompt
  EXPECT_EQ(Screen(7, 30, 34), "     ");
  EXPECT_EQ(Screen(8, 2, 24), " 6)     Length Won By :");
  EXPECT_EQ(Screen(10, 30, 31), "  ");
  EXPECT_EQ(Screen(10, 59, 67), " BUMPED  ");
  EXPECT_EQ(Screen(11, 2, 24), " 9)      Betting Odds :");
  EXPECT_EQ(Screen(12, 2, 24), "10) Track Pref. I,M,O :");
  EXPECT_EQ(run.Screen().TakeBells(), 0);

  Type("BOB\r");
  Type("1\r");
  Type("13\r");
  Key(keys::kEnter);
  Type("A\r");
  Key(keys::kEsc);
  Type("C\r");
  EXPECT_EQ(MenuC().kind, Outcome::Returned);
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
  EXPECT_EQ(Dat(), dat);
}

// The same through the whole program: menu C from the main menu, then Esc
// ends the program; dog.dat is reopened after the write under the data path.
TEST_F(CorrectionTest, WholeRunThroughTheMainMenu) {
  run.P().files.CloseAll();
  vuzo::VuzoState fresh;
  Type("C");
  Type("bob\r");
  Type("2\r");
  Type("5\r");
  Type("21332\r");
  Type("A\r");
  Type("1\r");  // the next line: its items show the file as it now is
  Type("C\r");
  Key(keys::kEsc);  // the main menu: end
  EXPECT_EQ(run.Run([&] { vuzo::StartUp(run.P(), fresh, ""); }).kind, Outcome::Ended);
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
  EXPECT_EQ(Dat(), Patched(3, 31, Txt("21332")));
  EXPECT_EQ(fresh.ChosenLine, 1);
}

// A kennel number that no 16-bit number holds: the error handler reports the
// overflow and goes back to the main menu; the line is not written.
TEST_F(CorrectionTest, KennelNumberOverflowWritesNothing) {
  run.P().files.CloseAll();
  vuzo::VuzoState fresh;
  Type("C");
  Type("bob\r");
  Type("1\r");
  Type("2\r");
  Type("99999\r");
  Type("A\r");
  Key(" ");         // closes the error message
  Key(keys::kEsc);  // the main menu: end
  EXPECT_EQ(run.Run([&] { vuzo::StartUp(run.P(), fresh, ""); }).kind, Outcome::Ended);
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
  EXPECT_EQ(Dat(), original);
}

}  // namespace
