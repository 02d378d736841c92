// The common screen of the five utilities that work on a data path, each with
// its own values.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/scripted_run.h"
#include "utilities/common/utility_screen.h"

namespace {

using testing_support::ExpectCell;
using testing_support::ExpectText;
using testing_support::ScriptedRun;
using utilities::Utility;

constexpr int kShade = 177;

struct ScreenCase {
  Utility which;
  int fillFg, fillBg;
  int windowBg, right;  // the window's background and right column (outside it)
  int bottom;
  int barFg, barBg;
  const char* title;
  int titleCol, titleFg, titleBg;
  friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.title; }
};

class UtilityScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(UtilityScreen, DrawsShadeWindowBarAndTitle) {
  const ScreenCase& c = GetParam();
  ScriptedRun run;
  const platform::Screen& s = run.Screen();
  utilities::DrawUtilityScreen(run.P(), c.which);

  // The shade covers every row the window and the bar leave, row 25 too.
  ExpectCell(s, 2, 1, kShade, c.fillFg, c.fillBg);
  ExpectCell(s, 25, 1, kShade, c.fillFg, c.fillBg);
  ExpectCell(s, 25, 80, kShade, c.fillFg, c.fillBg);
  ExpectCell(s, 12, c.right + 1, kShade, c.fillFg, c.fillBg);
  // The window: blank inside, the frame of style 0 (white above and left,
  // black below and right), the shadow darkening the shade.
  ExpectCell(s, 12, 40, ' ', 14, c.windowBg);
  ExpectCell(s, 12, c.right - 2, ' ', 14, c.windowBg);
  ExpectCell(s, 8, 10, 218, 15, c.windowBg);
  ExpectCell(s, 12, 10, 179, 15, c.windowBg);
  ExpectCell(s, 8, c.right - 1, 191, 15, c.windowBg);
  ExpectCell(s, 12, c.right - 1, 179, 0, c.windowBg);
  ExpectCell(s, c.bottom, 10, 192, 0, c.windowBg);
  ExpectCell(s, c.bottom, c.right - 1, 217, 0, c.windowBg);
  ExpectCell(s, 12, c.right, kShade, 8, 0);
  ExpectCell(s, c.bottom + 1, 11, kShade, 8, 0);
  ExpectCell(s, c.bottom + 1, 10, kShade, c.fillFg, c.fillBg);
  // The bar and the title.
  ExpectText(s, 1, 1, std::string(29, ' ') + "KESTRANE Utilities" + std::string(33, ' '), c.barFg, c.barBg);
  ExpectText(s, 8, c.titleCol, c.title, c.titleFg, c.titleBg);
  ExpectCell(s, 8, c.titleCol - 1, 196, 15, c.windowBg);
  // The title's line ended: the cursor stands at the start of row 9.
  EXPECT_EQ(s.Row(), 9);
  EXPECT_EQ(s.Col(), 1);
}

INSTANTIATE_TEST_SUITE_P(Utilities, UtilityScreen,
                         ::testing::Values(ScreenCase{Utility::Pinfirst, 1, 3, 7, 72, 16, 15, 7,
                                                      " [ Set a NEW first race in index ] ", 23, 14, 7},
                                           ScreenCase{Utility::Unlist, 4, 2, 4, 75, 16, 14, 4,
                                                      " [ Cancel and delete dog from files ] ", 22, 12, 4},
                                           ScreenCase{Utility::Linecheck, 11, 1, 3, 72, 16, 14, 3,
                                                      " [ Verify race pointers and correct ] ", 22, 4, 3},
                                           ScreenCase{Utility::Pinreset, 11, 1, 1, 72, 16, 14, 1,
                                                      " [ Reset to first race in index ] ", 23, 14, 1},
                                           // safecopy's bar keeps the 0 on 2 that its window leaves.
                                           ScreenCase{Utility::Safecopy, 4, 2, 2, 70, 18, 0, 2,
                                                      " [ Back-Up of Data files ] ", 27, 14, 2}));

// pinfirst's listing leaves the text area at rows 3 to 24: its screen makes
// the whole screen the text area again before it clears and shades it.
TEST(UtilityScreen, PinfirstMakesTheWholeScreenTheTextAreaAgain) {
  ScriptedRun run;
  platform::Screen& s = run.Screen();
  s.SetTextArea(3, 24);
  utilities::DrawUtilityScreen(run.P(), Utility::Pinfirst);
  EXPECT_EQ(s.AreaTop(), 1);
  EXPECT_EQ(s.AreaBottom(), 25);
  ExpectCell(s, 2, 1, kShade, 1, 3);
  ExpectCell(s, 25, 80, kShade, 1, 3);
}

// The other programs never narrow it; a screen drawn over an earlier one
// leaves nothing of it.
TEST(UtilityScreen, ClearsWhatWasShownBefore) {
  ScriptedRun run;
  platform::Screen& s = run.Screen();
  s.Locate(12, 40);
  s.Print("OLD TEXT");
  utilities::DrawUtilityScreen(run.P(), Utility::Unlist);
  utilities::DrawUtilityScreen(run.P(), Utility::Unlist);
  ExpectCell(s, 12, 40, ' ', 14, 4);
  ExpectCell(s, 2, 1, kShade, 4, 2);
}

TEST(UtilityScreen, TheWindowAgainIsClearedFramedAndUntitled) {
  ScriptedRun run;
  platform::Screen& s = run.Screen();
  utilities::DrawUtilityScreen(run.P(), Utility::Unlist);
  s.Locate(12, 20);
  s.Print("TEXT");
  utilities::DrawUtilityWindow(run.P(), Utility::Unlist);
  ExpectCell(s, 12, 20, ' ', 14, 4);
  ExpectCell(s, 8, 22, 196, 15, 4);  // the title's place is border again
  ExpectCell(s, 16, 74, 217, 0, 4);
  EXPECT_EQ(s.Foreground(), 0);
  EXPECT_EQ(s.Background(), 4);
}

}  // namespace
