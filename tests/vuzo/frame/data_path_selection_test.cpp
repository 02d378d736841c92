// Entry I: choosing another factor set, the listing and the default set,
// driven through whole runs of vuzo with scripted keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "support/record_bytes.h"
#include "support/scripted_run.h"
#include "support/vuzo_run.h"
#include "vuzo/frame/start_up.h"

namespace {

using platform::Bytes;
namespace keys = platform::keys;
using testing_support::I16;
using testing_support::Outcome;
using testing_support::Row;

// Set k: racesForAnalysis 10 + k, the given data path.
Bytes SetRecord(int k, const std::string& path) {
  Bytes b(184, 0);
  platform::PutInt16(b, 8, static_cast<std::int16_t>(10 + k));
  platform::PutText(b, 145, 29, path);
  return b;
}

// The path of set k: set 1 lies in the current folder, set k > 1 in the
// folder "SETk" (made unless `missing` names it).
std::string PathOf(int k) { return k == 1 ? "" : "SET" + std::to_string(k) + "\\"; }

// vuzo on a folder of `sets` factor sets.
struct SetsRun : testing_support::Vuzo {
  explicit SetsRun(int sets, int missing = 0) {
    Bytes all;
    for (int k = 1; k <= sets; ++k) {
      Bytes r = SetRecord(k, PathOf(k));
      all.insert(all.end(), r.begin(), r.end());
      if (k > 1 && k != missing) std::filesystem::create_directory(run.Dir() / ("SET" + std::to_string(k)));
    }
    run.WriteFile("factor.fil", all);
  }
  // The number on the main menu's Esc line.
  std::string MenuSetNumber() { return Row(21, 47, 49); }
};

// The selection window and its prompt, as the user waits at it.
void ExpectSelectionWindow(const platform::Screen& s) {
  EXPECT_EQ(Row(s, 10, 30, 47), " Data Path Change ");
  EXPECT_EQ(s.At(10, 30).fg, 15);
  EXPECT_EQ(s.At(15, 25).bg, 3);
  EXPECT_EQ(Row(s, 15, 25, 52), " [ENTER]=Quit..[ ? ]=Lookup ");
  EXPECT_EQ(Row(s, 12, 22, 33), "Enter REC#: ");
  EXPECT_EQ(s.At(12, 22).fg, 14);
  EXPECT_EQ(s.At(12, 22).bg, 3);
  EXPECT_EQ(s.Row(), 12);
  EXPECT_EQ(s.Col(), 34);
}

TEST(DataPathSelection, ShowsTheWindowAndAsks) {
  SetsRun v(2);
  v.Keys({"I"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  ExpectSelectionWindow(v.Screen());
  EXPECT_EQ(v.Screen().At(11, 21).bg, 3);
  EXPECT_EQ(v.Screen().At(10, 20).ch, 218);
}

// A number in range is taken at once; then the default question waits
// below it, in the window's colours, with the cursor behind it.
TEST(DataPathSelection, AsksWhetherToMakeTheSetTheDefault) {
  SetsRun v(3);
  v.run.WriteFile("default.fac", I16(1));
  v.Keys({"I"});
  v.Line("2");
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  const platform::Screen& s = v.Screen();
  EXPECT_EQ(Row(s, 12, 22, 34), "Enter REC#: 2");
  EXPECT_EQ(Row(s, 13, 22, 45), "Make this DEFAULT Y/N : ");
  for (int c = 22; c <= 45; ++c) {
    EXPECT_EQ(s.At(13, c).fg, 14) << c;
    EXPECT_EQ(s.At(13, c).bg, 3) << c;
  }
  EXPECT_EQ(s.Row(), 13);
  EXPECT_EQ(s.Col(), 46);
  EXPECT_EQ(v.st.CurrentSetNumber, 2);
  EXPECT_EQ(v.run.ReadFile("default.fac"), I16(1));
}

// Enter alone changes nothing: set, values with unsaved edits, open files.
TEST(DataPathSelection, EnterAloneChangesNothing) {
  SetsRun v(3);
  v.Keys({"F", "9", keys::kEnter, keys::kEsc, keys::kEsc, "I"});
  v.Line("?");
  v.Line("");
  v.Keys({"F"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 2, 23, 53), " [ Factoring Parameters # 1  ] ");
  EXPECT_EQ(Row(v.Screen(), 3, 31, 33), " 9 ");
  EXPECT_TRUE(v.run.P().files.IsOpen(1));
  EXPECT_TRUE(v.run.P().files.IsOpen(2));
  EXPECT_EQ(v.run.ReadFile("default.fac"), Bytes{});
}

// Ten sets: page 1 holds sets 1 to 4 at column 21 and 5 to 8 at column 51,
// and waits.
TEST(DataPathSelection, ListingFirstPageOfTen) {
  SetsRun v(10);
  v.Keys({"I"});
  v.Line("?");
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  const platform::Screen& s = v.Screen();
  EXPECT_EQ(Row(s, 18, 21, 22), " 1");
  EXPECT_EQ(Row(s, 19, 21, 28), " 2SET2\\ ");
  EXPECT_EQ(Row(s, 21, 21, 28), " 4SET4\\ ");
  EXPECT_EQ(Row(s, 18, 51, 58), " 5SET5\\ ");
  EXPECT_EQ(Row(s, 21, 51, 58), " 8SET8\\ ");
  EXPECT_EQ(s.At(19, 22).fg, 14);
  EXPECT_EQ(s.At(19, 22).bg, 1);
  EXPECT_EQ(s.At(19, 23).fg, 3);
  EXPECT_EQ(s.At(19, 23).bg, 1);
  EXPECT_EQ(Row(s, 22, 30, 53), " Press [ENTER] or [ESC] ");
  EXPECT_EQ(s.At(22, 30).fg, 3);
  EXPECT_EQ(s.At(17, 20).ch, 218);
  // The selection window above stays.
  EXPECT_EQ(Row(s, 12, 22, 33), "Enter REC#: ");
}

// Enter turns the page: sets 9 and 10 alone, no prompt, and the selection
// window again above the listing.
TEST(DataPathSelection, ListingSecondPageOfTen) {
  SetsRun v(10);
  v.Keys({"I"});
  v.Line("?");
  v.Keys({keys::kEnter});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  const platform::Screen& s = v.Screen();
  EXPECT_EQ(Row(s, 18, 21, 29), " 9SET9\\  ");
  EXPECT_EQ(Row(s, 19, 21, 29), "10SET10\\ ");
  EXPECT_EQ(Row(s, 20, 21, 52), std::string(32, ' '));
  EXPECT_EQ(Row(s, 18, 51, 58), std::string(8, ' '));
  EXPECT_EQ(s.At(22, 30).ch, 196);  // no prompt on the frame
  ExpectSelectionWindow(s);
}

// Esc at the page prompt ends the listing at once.
TEST(DataPathSelection, EscEndsTheListing) {
  SetsRun v(10);
  v.Keys({"I"});
  v.Line("?");
  v.Keys({keys::kEsc});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 21, 51, 52), " 8");
  EXPECT_EQ(Row(v.Screen(), 18, 21, 22), " 1");
  ExpectSelectionWindow(v.Screen());
}

// Eight sets fill a page: the prompt comes, then an empty listing window.
TEST(DataPathSelection, EightSetsPromptThenEmptyWindow) {
  SetsRun prompt(8);
  prompt.Keys({"I"});
  prompt.Line("?");
  ASSERT_EQ(prompt.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(prompt.Screen(), 22, 30, 53), " Press [ENTER] or [ESC] ");

  SetsRun v(8);
  v.Keys({"I"});
  v.Line("?");
  v.Keys({"x", keys::kEnter});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 18, 21, 58), std::string(38, ' '));
  EXPECT_EQ(Row(v.Screen(), 21, 51, 58), std::string(8, ' '));
  ExpectSelectionWindow(v.Screen());
}

// The second column's paths end at column 80; nothing wraps onto the next
// row.
TEST(DataPathSelection, SecondColumnIsCutAtTheScreenEdge) {
  SetsRun v(6);
  const std::string longPath = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12Q";  // 29 characters
  Bytes all = v.run.ReadFile("factor.fil");
  platform::PutText(all, 4 * 184 + 145, 29, longPath);  // set 5
  platform::PutText(all, 5 * 184 + 145, 29, longPath);  // set 6
  v.run.WriteFile("factor.fil", all);
  v.Keys({"I"});
  v.Line("?");
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  const platform::Screen& s = v.Screen();
  EXPECT_EQ(Row(s, 18, 51, 80), " 5" + longPath.substr(0, 28));
  EXPECT_EQ(Row(s, 19, 51, 80), " 6" + longPath.substr(0, 28));
  EXPECT_NE(s.CharAt(19, 1), 'Q');
  EXPECT_NE(s.CharAt(20, 1), 'Q');
  EXPECT_EQ(Row(s, 19, 21, 28), " 2SET2\\ ");
  EXPECT_EQ(Row(s, 20, 21, 28), " 3SET3\\ ");
}

// Numbers refused with a beep: above the count, below 0, beyond 16 bits.
class SetNumberRefused : public ::testing::TestWithParam<std::string> {};

TEST_P(SetNumberRefused, BeepsAndAsksAgain) {
  SetsRun v(2);
  v.run.WriteFile("default.fac", I16(2));
  v.Keys({"I"});
  v.Line(GetParam());
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(v.run.Console().Beeps(), 1);
  ExpectSelectionWindow(v.Screen());

  SetsRun after(2);
  after.run.WriteFile("default.fac", I16(2));
  after.Keys({"I"});
  after.Line(GetParam());
  after.Line("");
  ASSERT_EQ(after.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(after.MenuSetNumber(), " 2 ");
  EXPECT_EQ(after.st.CurrentSetNumber, 2);
  EXPECT_EQ(after.run.ReadFile("default.fac"), I16(2));
  EXPECT_TRUE(after.run.P().files.IsOpen(1));
}

INSTANTIATE_TEST_SUITE_P(Numbers, SetNumberRefused,
                         ::testing::Values("3", "2.6", "-1", "-1.5", "-32768", "32768", "70000", "1E10"));

// A chosen set is in use, made the default when the answer is contained in
// "Yy", and its data files are opened.
struct ChoiceCase {
  const char* name;
  int sets;
  std::string number;
  std::string makeDefault;
  int chosen;           // the set then in use
  std::int16_t stored;  // default.fac afterwards
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class SetChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SetChoice, UsesTheSet) {
  const ChoiceCase& c = GetParam();
  SetsRun v(c.sets);
  v.run.WriteFile("default.fac", I16(1));
  v.Keys({"I"});
  v.Line(c.number);
  v.Line(c.makeDefault);
  v.Keys({"F"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(v.run.Console().Beeps(), 0);
  EXPECT_EQ(v.st.CurrentSetNumber, c.chosen);
  EXPECT_EQ(v.st.DataPathPrefix, PathOf(c.chosen));
  EXPECT_EQ(Row(v.Screen(), 2, 23, 53), " [ Factoring Parameters # " + std::to_string(c.chosen) + "  ] ");
  EXPECT_EQ(Row(v.Screen(), 3, 31, 34), " " + std::to_string(10 + c.chosen) + " ");
  EXPECT_EQ(v.run.ReadFile("default.fac"), I16(c.stored));
  EXPECT_TRUE(v.run.P().files.IsOpen(1));
  EXPECT_TRUE(v.run.P().files.IsOpen(2));
  EXPECT_TRUE(v.run.P().files.IsOpen(3));
  if (c.chosen > 1) {
    EXPECT_TRUE(v.run.FileExists("SET" + std::to_string(c.chosen) + "/dog.dat"));
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, SetChoice,
                         ::testing::ValuesIn(std::vector<ChoiceCase>{
                             {"TwoThenNo", 3, "2", "N", 2, 1},
                             {"TwoThenLowerNo", 3, "2", "n", 2, 1},
                             {"TwoThenOther", 3, "2", "x", 2, 1},
                             {"TwoThenReversedYes", 3, "2", "yY", 2, 1},
                             {"TwoThenEnter", 3, "2", "", 2, 2},
                             {"TwoThenY", 3, "2", "Y", 2, 2},
                             {"TwoThenLowerY", 3, "2", "y", 2, 2},
                             {"TwoThenYy", 3, "2", "Yy", 2, 2},
                             {"HalfRoundsToEvenDown", 3, "2.5", "N", 2, 1},
                             {"HalfRoundsToEvenUp", 4, "3.5", "N", 4, 1},
                             {"LastSet", 4, "4", "N", 4, 1},
                             {"ZeroMeansSetOne", 3, "0", "Y", 1, 0},
                             {"NoNumberIsZero", 3, "abc", "N", 1, 1},
                             {"LeadingBlanks", 3, "  3", "Y", 3, 3},
                         }),
                         [](const auto& test) { return std::string(test.param.name); });

// After a choice every file is closed and the data files opened again:
// a file that another operation had left open is closed too.
TEST(DataPathSelection, ChoiceClosesEveryFile) {
  SetsRun v(2);
  v.Keys({"I"});
  v.Line("2");
  v.Line("N");
  bool leftOpen = false;
  Outcome out = v.run.Run([&] {
    v.run.P().files.OpenRandom(7, "left.tmp", 10);
    leftOpen = v.run.P().files.IsOpen(7);
    vuzo::StartUp(v.run.P(), v.st, "");
  });
  ASSERT_EQ(out.kind, Outcome::KeysRanOut);
  EXPECT_TRUE(leftOpen);
  EXPECT_FALSE(v.run.P().files.IsOpen(7));
  EXPECT_TRUE(v.run.P().files.IsOpen(1));
}

// A set added by the editor in this run counts in the range check.
TEST(DataPathSelection, SetAddedInThisRunCounts) {
  SetsRun v(2);
  v.Keys({"F", keys::kEsc, keys::F(2), keys::kEsc, "I"});
  v.Line("3");
  v.Line("N");
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(v.run.Console().Beeps(), 0);
  EXPECT_EQ(v.st.CurrentSetNumber, 3);
  EXPECT_EQ(v.MenuSetNumber(), " 3 ");
}

// A set whose folder is missing: message 99 with 19, the main menu with the
// set in use and dog.dat and dog.idx not open.
TEST(DataPathSelection, MissingFolderReportsAndLeavesDataClosed) {
  SetsRun shown(3, 2);
  shown.Keys({"I"});
  shown.Line("2");
  shown.Line("N");
  ASSERT_EQ(shown.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(shown.Screen(), 23, 10, 59), "Un-identified error  19  has occured, press a key ");

  SetsRun v(3, 2);
  v.Keys({"I"});
  v.Line("2");
  v.Line("N");
  v.Keys({keys::kEnter});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(v.MenuSetNumber(), " 2 ");
  EXPECT_EQ(Row(v.Screen(), 10, 7, 9), " A)");
  EXPECT_FALSE(v.run.P().files.IsOpen(1));
  EXPECT_FALSE(v.run.P().files.IsOpen(2));
  EXPECT_TRUE(v.run.P().files.IsOpen(3));
  EXPECT_EQ(v.run.ReadFile("default.fac"), Bytes{});
}

// factor.fil without sets: the listing shows an empty window, and every
// number above 0 is refused.
TEST(DataPathSelection, NoSets) {
  testing_support::Vuzo v;
  v.Keys({"I", "?", keys::kEnter, "1", keys::kEnter});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(v.run.Console().Beeps(), 1);
  EXPECT_EQ(v.Row(18, 21, 58), std::string(38, ' '));
  EXPECT_EQ(v.Row(12, 22, 33), "Enter REC#: ");
}

}  // namespace
