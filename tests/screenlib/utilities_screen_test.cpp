// The utilities menu screen over the title program's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/slot.h"
#include "screenlib/utilities_screen.h"
#include "support/screen_picture.h"
#include "support/scripted_run.h"

namespace {

using platform::Cell;
using platform::Screen;
using testing_support::ExpectCell;
using testing_support::Row;

// The glyph ░ of the pictures as its code page 437 number, the form in which cells hold it.
constexpr int kShade = 176;

// The colours of the screen: the title program's shade in 9 on 1, the
// title window (frame 0 above and left, 15 below and right; its text in 14
// on 3), the entry window (frame 0 and 15 on 7, its entries in 8 on 7) and
// the shadows.
const testing_support::ColourLegend kColours = {
    {'-', {9, 1}}, {'u', {0, 3}},  {'w', {11, 3}}, {'t', {14, 3}}, {'l', {15, 3}},
    {'U', {0, 7}}, {'W', {14, 7}}, {'E', {8, 7}},  {'L', {15, 7}}, {'s', {8, 0}},
};

// The menu is drawn once, in the constructor, and each test only looks at the finished screen. As
// every test gets a fresh fixture, none depends on the order they run in.
class UtilitiesScreenTest : public ::testing::Test {
 protected:
  // The callback has to be set before DrawUtilitiesMenu, which runs the title program through the
  // shell. It paints all 25 x 80 cells, so a cell the menu leaves alone is known to be kShade in 9
  // on 1.
  UtilitiesScreenTest() {
    // The title program fills the screen with a shade in 9 on 1.
    run.P().shell.RecordOnly([](const std::string&, Screen& s) {
      for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) s.Put(r, c, Cell{kShade, 9, 1, false});
    });
    screenlib::DrawUtilitiesMenu(run.P());
  }
  const Screen& screen() { return run.Screen(); }
  // As a member it is built before the constructor's body, which already draws on it.
  testing_support::ScriptedRun run;
};

TEST_F(UtilitiesScreenTest, TitleProgramRunsFirst) {
  // The vector is compared whole, so a second command, or none, would fail too. That the program
  // runs first shows in the other tests: a title drawn later would paint over the windows.
  EXPECT_EQ(run.P().shell.Recorded(), std::vector<std::string>{"kstitle.com"});
}

// Rows 2 to 5, columns 15 to 64, with the shadow in column 65 from row 3 and in row 6 from column
// 16. The text lines begin at column 21 with blanks; these are t, while blanks that only the
// window's fill put there are w, so a text that loses or gains a blank fails.
TEST_F(UtilitiesScreenTest, TitleWindow) {
  EXPECT_TRUE(testing_support::ShowsPicture(
      screen(), 1, 1,
      {
          {"░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
           "--------------------------------------------------------------------------------"},
          {"░░░░░░░░░░░░░░┌────────────────────────────────────────────────┐░░░░░░░░░░░░░░░░",
           "--------------uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu----------------"},
          {"░░░░░░░░░░░░░░│             K E S T R A N E                    │░░░░░░░░░░░░░░░░",
           "--------------uwwwwwttttttttttttttttttttttttttwwwwwwwwwwwwwwwwwls---------------"},
          {"░░░░░░░░░░░░░░│               U T I L I T I E S                │░░░░░░░░░░░░░░░░",
           "--------------uwwwwwttttttttttttttttttttttttttttwwwwwwwwwwwwwwwls---------------"},
          {"░░░░░░░░░░░░░░└────────────────────────────────────────────────┘░░░░░░░░░░░░░░░░",
           "--------------lllllllllllllllllllllllllllllllllllllllllllllllllls---------------"},
          {"░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
           "---------------ssssssssssssssssssssssssssssssssssssssssssssssssss---------------"},
      },
      kColours));
}

// Rows 7 to 18, straight below the title window's shadow in row 6, which must stay visible. Each
// entry is written from column 18, a blank before its letter in column 19, and E marks how far it
// reaches.
TEST_F(UtilitiesScreenTest, EntryWindow) {
  EXPECT_TRUE(testing_support::ShowsPicture(
      screen(), 7, 1,
      {
          {"░░░░░░░░░░░░░░┌────────────────────────────────────────────────┐░░░░░░░░░░░░░░░░",
           "--------------UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU----------------"},
          {"░░░░░░░░░░░░░░│   A) Perform race line integrity check         │░░░░░░░░░░░░░░░░",
           "--------------UWWEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEWWWWWWWWWLs---------------"},
          {"░░░░░░░░░░░░░░│   B) Set beginning race pointer                │░░░░░░░░░░░░░░░░",
           "--------------UWWEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEWWWWWWWWWWWWWWWWLs---------------"},
          {"░░░░░░░░░░░░░░│   C) Re-set race pointer to first race         │░░░░░░░░░░░░░░░░",
           "--------------UWWEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEWWWWWWWWWLs---------------"},
          {"░░░░░░░░░░░░░░│   D) Remove dog from index                     │░░░░░░░░░░░░░░░░",
           "--------------UWWEEEEEEEEEEEEEEEEEEEEEEEEEWWWWWWWWWWWWWWWWWWWWWLs---------------"},
          {"░░░░░░░░░░░░░░│   E) Archive race lines                        │░░░░░░░░░░░░░░░░",
           "--------------UWWEEEEEEEEEEEEEEEEEEEEEEWWWWWWWWWWWWWWWWWWWWWWWWLs---------------"},
          {"░░░░░░░░░░░░░░│   F) Back Up dog data files                    │░░░░░░░░░░░░░░░░",
           "--------------UWWEEEEEEEEEEEEEEEEEEEEEEEEEEWWWWWWWWWWWWWWWWWWWWLs---------------"},
          {"░░░░░░░░░░░░░░│   G) Rebuild deleted data files                │░░░░░░░░░░░░░░░░",
           "--------------UWWEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEWWWWWWWWWWWWWWWWLs---------------"},
          {"░░░░░░░░░░░░░░│   H) Look at or print archived races           │░░░░░░░░░░░░░░░░",
           "--------------UWWEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEWWWWWWWWWWWLs---------------"},
          {"░░░░░░░░░░░░░░│   I) Show greyhound names                      │░░░░░░░░░░░░░░░░",
           "--------------UWWEEEEEEEEEEEEEEEEEEEEEEEEWWWWWWWWWWWWWWWWWWWWWWLs---------------"},
          {"░░░░░░░░░░░░░░│   J) Set Auto Pick Patterns                    │░░░░░░░░░░░░░░░░",
           "--------------UWWEEEEEEEEEEEEEEEEEEEEEEEEEEWWWWWWWWWWWWWWWWWWWWLs---------------"},
          {"░░░░░░░░░░░░░░└───────────── [ESC] MAIN MENU ──────────────────┘░░░░░░░░░░░░░░░░",
           "--------------LLLLLLLLLLLLLLUUUUUUUUUUUUUUUUULLLLLLLLLLLLLLLLLLLs---------------"},
          {"░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
           "---------------ssssssssssssssssssssssssssssssssssssssssssssssssss---------------"},
      },
      kColours));
}

TEST_F(UtilitiesScreenTest, EscapeLabelBreaksTheBottomBorder) {
  // 17 characters, columns 29 to 45. The blank at either end is part of the label and takes the
  // place of a frame cell, so the frame runs only up to columns 28 and 46.
  EXPECT_EQ(Row(screen(), 18, 29, 45), " [ESC] MAIN MENU ");
  for (int c = 29; c <= 45; ++c) EXPECT_EQ(screen().At(18, c).fg, 0) << c;
  ExpectCell(screen(), 18, 28, 196, 15, 7);
  ExpectCell(screen(), 18, 46, 196, 15, 7);
  ExpectCell(screen(), 18, 15, 192, 15, 7);
  ExpectCell(screen(), 18, 64, 217, 15, 7);
}

TEST_F(UtilitiesScreenTest, TitleScreenShowsAroundTheWindowsAndUnderTheShadows) {
  ExpectCell(screen(), 1, 1, kShade, 9, 1);
  ExpectCell(screen(), 2, 65, kShade, 9, 1);
  // A shadow keeps the glyph under it and changes only the colours, here from 9 on 1 to 8 on 0. It
  // starts a row below the window's top and a column right of its left side, hence the untouched
  // cells at row 2, column 65 and at row 6, column 15.
  for (int r = 3; r <= 5; ++r) ExpectCell(screen(), r, 65, kShade, 8, 0);
  for (int c = 16; c <= 65; ++c) ExpectCell(screen(), 6, c, kShade, 8, 0);
  ExpectCell(screen(), 6, 15, kShade, 9, 1);
  for (int r = 8; r <= 18; ++r) ExpectCell(screen(), r, 65, kShade, 8, 0);
  for (int c = 16; c <= 65; ++c) ExpectCell(screen(), 19, c, kShade, 8, 0);
  ExpectCell(screen(), 12, 14, kShade, 9, 1);
  ExpectCell(screen(), 20, 40, kShade, 9, 1);
}

TEST_F(UtilitiesScreenTest, LeavesOneOnSeven) {
  // What is printed next comes out in these colours. None of the legend's colours is 1 on 7, so
  // the pictures could not show them.
  EXPECT_EQ(screen().Foreground(), 1);
  EXPECT_EQ(screen().Background(), 7);
}

}  // namespace
