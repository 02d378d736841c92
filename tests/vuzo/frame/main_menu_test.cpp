// The main menu as the user sees it after start-up, and its keys, driven
// through whole runs of vuzo with scripted keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "support/screen_picture.h"
#include "support/scripted_run.h"
#include "support/stand_in.h"
#include "support/vuzo_run.h"
#include "vuzo/frame/open_data_files.h"

namespace {

namespace keys = platform::keys;
using testing_support::ExpectColours;
using testing_support::Outcome;
using testing_support::Row;
using testing_support::Vuzo;

// How often the title program was started.
int TitleRuns(Vuzo& v) {
  // The count goes up by 1 for each recorded shell command that equals the name exactly, as the
  // comparison yields 0 or 1. The tests below use it to tell how often the menu was drawn: the
  // opening starts the title program once and each drawing of the menu once more.
  int n = 0;
  for (const std::string& c : v.run.P().shell.Recorded()) n += c == "kstitle.com";
  return n;
}

// The colours of the main menu: the title window, the menu windows (green),
// the Esc window, their shadows, and the screen cleared in 7 on 0.
const testing_support::ColourLegend kMenuColours = {
    {'-', {7, 0}}, {'K', {0, 0}}, {'s', {8, 0}}, {'W', {15, 7}}, {'y', {14, 7}}, {'c', {11, 7}},
    {'r', {4, 7}}, {'k', {0, 7}}, {'G', {0, 2}}, {'g', {10, 2}}, {'Y', {14, 2}}, {'w', {15, 2}},
};

// With no keys scripted, the run stops at the menu's first request for a key, so the cells are
// those of a menu that nobody has touched yet.
TEST(MainMenu, CellsAfterStartUp) {
  Vuzo v;
  // Any other outcome would mean that the menu was never reached, so the test stops here and does
  // not compare the picture.
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  const platform::Screen& s = v.Screen();
  // The title window with the version on its lower edge; the two menu
  // windows (frame style 1: upper edge in 0, lower in 15); the Esc window
  // with the set in use (frame style 0: upper edge in 15); row 25 black on
  // black.
  EXPECT_TRUE(testing_support::ShowsPicture(
      s, 1, 1,
      {
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"         ┌────────────────────────────────────────────────────────┐             ",
           "---------WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW-------------"},
          {"         │                 K E S T R A N E                        │             ",
           "---------Wyyyyyyyccccccccccccccccccccccccccccyyyyyyyyyyyyyyyyyyyyyks------------"},
          {"         │         Greyhound Factor/Analysis Handicapper          │             ",
           "---------Wyyyyyyyrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrryyyyyyyyyyks------------"},
          {"         └────────────────────────[v2.0]──────────────────────────┘             ",
           "---------kkkkkkkkkkkkkkkkkkkkkkkkkkWWWWkkkkkkkkkkkkkkkkkkkkkkkkkkkks------------"},
          {"                                                                                ",
           "----------ssssssssssssssssssssssssssssssssssssssssssssssssssssssssss------------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"    ┌────────────────────────────────┐  ┌────────────────────────────────┐      ",
           "----GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG--GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG------"},
          {"    │  A) Enter a New Greyhound      │  │ H) Help Manual                 │      ",
           "----GYgggGGGGGGGGGGGGGGGGGGGGGGGYYYYYws-GgggGGGGGGGGGGGGYYYYYYYYYYYYYYYYYws-----"},
          {"    │  B) Add lines to a file        │  │ I) Change DataPath Selection   │      ",
           "----GYgggGGGGGGGGGGGGGGGGGGGGYYYYYYYYws-GgggGGGGGGGGGGGGGGGGGGGGGGGGGGYYYws-----"},
          {"    │  C) Correct race line errors   │  │ J) Print Tip Sheet             │      ",
           "----GYgggGGGGGGGGGGGGGGGGGGGGGGGGGYYYws-GgggGGGGGGGGGGGGGGGGYYYYYYYYYYYYYws-----"},
          {"    │  D) Perform Race Analysis      │  │ K) Fast UpDate                 │      ",
           "----GYgggGGGGGGGGGGGGGGGGGGGGGGYYYYYYws-GgggGGGGGGGGGGGGGYYYYYYYYYYYYYYYYws-----"},
          {"    │  E) Print Greyhound race lines │  │                                │      ",
           "----GYgggGGGGGGGGGGGGGGGGGGGGGGGGGGGYws-GYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYws-----"},
          {"    │  F) Factoring Parameters       │  │                                │      ",
           "----GYgggGGGGGGGGGGGGGGGGGGGGGYYYYYYYws-GYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYws-----"},
          {"    │  G) Utilities Menu             │  │                                │      ",
           "----GYgggGGGGGGGGGGGGGGGGGGGYYYYYYYYYws-GYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYws-----"},
          {"    │                                │  │                                │      ",
           "----GYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYws-GYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYws-----"},
          {"    └────────────────────────────────┘  └────────────────────────────────┘      ",
           "----wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwws-wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwws-----"},
          {"                                                                                ",
           "-----ssssssssssssssssssssssssssssssssss--ssssssssssssssssssssssssssssssssss-----"},
          {"                 ┌──────────────────────────────────────────┐                   ",
           "-----------------WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW-------------------"},
          {"                 │         [ESC] Ends program  1            │                   ",
           "-----------------Wyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyks------------------"},
          {"                 └──────────────────────────────────────────┘                   ",
           "-----------------kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkks------------------"},
          {"                                                                                ",
           "------------------ssssssssssssssssssssssssssssssssssssssssssss------------------"},
          {"                                                                                ",
           "--------------------------------------------------------------------------------"},
          {"                                                                                ",
           "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK"},
      },
      kMenuColours));
  // These are the colours in force for the next output, not those of a cell. The legend has no
  // entry for 1 on 7, so the picture cannot cover them and they are checked on their own.
  EXPECT_EQ(s.Foreground(), 1);
  EXPECT_EQ(s.Background(), 7);
  // Once by the opening, once by the menu.
  EXPECT_EQ(TitleRuns(v), 2);
}

// Esc at the menu is the regular way out: the run ends by itself with exit code 0, where the other
// tests of this file stop for want of a key or by starting another program.
TEST(MainMenu, EscClosesAllFilesAndLeavesTheScreenClear) {
  Vuzo v;
  v.Keys({keys::kEsc});
  Outcome o = v.Start();
  ASSERT_EQ(o.kind, Outcome::Ended);
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.message, "");
  // Files 1, 2 and 3 are open while the menu is up, as the test of the missing manual viewer
  // checks, so finding them closed here shows that Esc closed them.
  for (int n : {1, 2, 3, 9}) EXPECT_FALSE(v.run.P().files.IsOpen(n)) << n;
  // The loop goes down to row 25 on purpose of coverage: the menu leaves that row in 0 on 0, where
  // blanks look the same, so only the colour check shows that it was cleared to 7 on 0 too.
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(Row(v.Screen(), r), std::string(80, ' '));
    ExpectColours(v.Screen(), r, 1, 80, 7, 0);
  }
}

TEST(MainMenu, KeysThatAreNoEntryDrawTheMenuAgain) {
  Vuzo v;
  v.Keys({"z", keys::kEnter, keys::F(1), keys::kUp, "Z", "1"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  // One start by the opening, one for the first menu and one for each of the six keys: 1 + 7 = 8.
  // A key that was ignored without a new drawing, or that opened an entry, would change the sum.
  EXPECT_EQ(TitleRuns(v), 1 + 7);
  // Row takes the row, then the first and last column, both included: columns 7 to 32 are the 26
  // characters of this text with a blank at either end.
  EXPECT_EQ(Row(v.Screen(), 10, 7, 32), " A) Enter a New Greyhound ");
}

TEST(MainMenu, LaterEntriesReturnToTheMenu) {
  Vuzo v;
  // D, J and K end at once on Esc at their racing date.
  v.Keys({"d", keys::kEsc, "J", keys::kEsc, "k", keys::kEsc});
  // The menu is drawn once at first and once after each of the three entries, so the count is 1 +
  // 4. The keys mix small letters and capitals, which must choose the same entries.
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(TitleRuns(v), 1 + 4);
}

// The script ends after the entry's key, so the run stops at the entry's first question and its
// screen can be read.
TEST(MainMenu, EntryDAsksForTheRacingDate) {
  Vuzo v;
  v.Keys({"D"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 3, 20, 52), " KESTRANE Race Analysis Factoring");
  // The date is still empty: only its two slashes are drawn, with blanks where the digits go.
  EXPECT_EQ(Row(v.Screen(), 10, 7, 55), "Current racing date                    :   /  /  ");
}

TEST(MainMenu, SevenAndGOpenTheUtilitiesMenu) {
  // G is the seventh entry, and the digit 7 opens it as well as the letter. That does not hold for
  // digits in general: 1 only draws the menu again.
  for (const std::string key : {"7", "g", "G"}) {
    // A new Vuzo for each key keeps the screen and state of one pass out of the next, so a key
    // that does nothing cannot pass on an earlier key's screen.
    Vuzo v;
    v.Keys({key});
    ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut) << key;
    EXPECT_EQ(Row(v.Screen(), 4, 21, 48), "          U T I L I T I E S ") << key;
  }
}

TEST(MainMenu, EntryFDrawsTheFactoringScreen) {
  Vuzo v;
  // Two sets of 184 bytes each, all zero. Set 1 stays zero, so showing the wrong set would give 0
  // for the number of races.
  platform::Bytes sets(2 * 184, 0);
  // Set 2 begins at byte 184, and its number of races is a 16-bit integer 8 bytes into the set,
  // hence byte 192 of the file.
  platform::PutInt16(sets, 184 + 8, 6);
  v.run.WriteFile("factor.fil", sets);
  v.Keys({"f"});
  // The argument of Start chooses the set in use, which must show both in the title and in the
  // values read from the file.
  ASSERT_EQ(v.Start("2").kind, Outcome::KeysRanOut);
  EXPECT_EQ(Row(v.Screen(), 2, 23, 53), " [ Factoring Parameters # 2  ] ");
  EXPECT_EQ(Row(v.Screen(), 3, 31, 33), " 6 ");
}

TEST(MainMenu, EntryHStartsTheManualViewer) {
  Vuzo v;
  testing_support::AddStandIn(v.run, "manview");
  v.Keys({"h"});
  Outcome o = v.Start();
  // Started means that the run ended by passing control to another program, so there is no return
  // to the menu to check, only the name of the program.
  ASSERT_EQ(o.kind, Outcome::Started);
  EXPECT_EQ(o.startedName, "manview");
}

TEST(MainMenu, EntryHWithoutTheManualViewerShowsMessage53AndTheMenuAgain) {
  Vuzo v;
  v.Keys({"H"});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  // The run stops with the message box still open, as the script has no key to close it.
  EXPECT_EQ(Row(v.Screen(), 23, 10, 52), "File does not exist  ............  re-enter");
  EXPECT_EQ(v.st.StatusCode, 0);  // set only once the box is closed

  // A second run from the start, this time with a key that closes the box, since the first one
  // stopped inside it.
  Vuzo again;
  again.Keys({"H", "x"});
  ASSERT_EQ(again.Start().kind, Outcome::KeysRanOut);
  // Three starts: the opening, the first menu and the menu drawn after the box was closed.
  EXPECT_EQ(TitleRuns(again), 3);
  // The code is set when the box closes, so a 0 here shows that it was cleared again by the time
  // the menu waits for its next key.
  EXPECT_EQ(again.st.StatusCode, 0);
  // The failed start must leave the data files open, because the menu goes on and its other
  // entries need them.
  for (int n : {1, 2, 3}) EXPECT_TRUE(again.run.P().files.IsOpen(n)) << n;
  EXPECT_EQ(Row(again.Screen(), 21, 27, 49), " [ESC] Ends program  1 ");
}

// A cancelled greyhound search leaves B and C before their second step; C
// keeps the mode of the last B.
TEST(MainMenu, CancelledSearchesOfBAndCReturnToTheMenu) {
  Vuzo v;
  // The value 5 is only there to be overwritten: the field has to read 0 after the run, and
  // without a starting value other than 0 that check would prove nothing.
  v.st.ReturnToPrompt = 5;
  // The two searches are cancelled in different ways, B's by Esc and C's by Enter on an empty
  // entry, and both must lead back to the menu.
  v.Keys({"b", keys::kEsc, "C", keys::kEnter});
  ASSERT_EQ(v.Start().kind, Outcome::KeysRanOut);
  EXPECT_EQ(v.st.AddLinesMode, 1);
  EXPECT_EQ(v.st.ReturnToPrompt, 0);
  // The opening, then the first menu, the one after B and the one after C: 1 + 3.
  EXPECT_EQ(TitleRuns(v), 1 + 3);
  EXPECT_EQ(Row(v.Screen(), 10, 7, 32), " A) Enter a New Greyhound ");
  EXPECT_EQ(v.st.StatusCode, 0);
}

}  // namespace
