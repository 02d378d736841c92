// The utilities menu screen over the title program's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/slot.h"
#include "screenlib/utilities_screen.h"
#include "support/scripted_run.h"

namespace {

using platform::Cell;
using platform::Screen;
using testing_support::ExpectCell;
using testing_support::Row;

constexpr int kShade = 176;

class UtilitiesScreenTest : public ::testing::Test {
 protected:
  UtilitiesScreenTest() {
    // The title program fills the screen with a shade in 9 on 1.
    run.P().shell.RecordOnly([](const std::string&, Screen& s) {
      for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) s.Put(r, c, Cell{kShade, 9, 1, false});
    });
    screenlib::DrawUtilitiesMenu(run.P());
  }
  const Screen& screen() { return run.Screen(); }
  testing_support::ScriptedRun run;
};

TEST_F(UtilitiesScreenTest, TitleProgramRunsFirst) {
  EXPECT_EQ(run.P().shell.Recorded(), std::vector<std::string>{"kstitle.com"});
}

TEST_F(UtilitiesScreenTest, TitleWindow) {
  ExpectCell(screen(), 2, 15, 218, 0, 3);
  ExpectCell(screen(), 2, 64, 191, 0, 3);
  ExpectCell(screen(), 5, 15, 192, 15, 3);
  ExpectCell(screen(), 5, 64, 217, 15, 3);
  EXPECT_EQ(Row(screen(), 3, 21, 46), "        K E S T R A N E   ");
  EXPECT_EQ(Row(screen(), 4, 21, 48), "          U T I L I T I E S ");
  for (int c = 21; c <= 46; ++c) EXPECT_EQ(screen().At(3, c).fg, 14) << c;
  for (int c = 21; c <= 48; ++c) EXPECT_EQ(screen().At(4, c).fg, 14) << c;
  ExpectCell(screen(), 3, 47, ' ', 11, 3);
  ExpectCell(screen(), 3, 20, ' ', 11, 3);
  ExpectCell(screen(), 3, 49, ' ', 11, 3);
}

TEST_F(UtilitiesScreenTest, EntryWindow) {
  const std::vector<std::string> entries = {" A) Perform race line integrity check",
                                            " B) Set beginning race pointer",
                                            " C) Re-set race pointer to first race",
                                            " D) Remove dog from index",
                                            " E) Archive race lines",
                                            " F) Back Up dog data files",
                                            " G) Rebuild deleted data files",
                                            " H) Look at or print archived races",
                                            " I) Show greyhound names",
                                            " J) Set Auto Pick Patterns"};
  for (int i = 0; i < 10; ++i) {
    const int row = 8 + i;
    const int end = 17 + static_cast<int>(entries[platform::Slot(i)].size());
    EXPECT_EQ(Row(screen(), row, 18, end), entries[platform::Slot(i)]);
    EXPECT_EQ(screen().At(row, 19).fg, 8);
    EXPECT_EQ(screen().At(row, 19).bg, 7);
    ExpectCell(screen(), row, end + 1, ' ', 14, 7);
    ExpectCell(screen(), row, 15, 179, 0, 7);
    ExpectCell(screen(), row, 64, 179, 15, 7);
  }
  ExpectCell(screen(), 7, 15, 218, 0, 7);
}

TEST_F(UtilitiesScreenTest, EscapeLabelBreaksTheBottomBorder) {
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
  for (int r = 3; r <= 5; ++r) ExpectCell(screen(), r, 65, kShade, 8, 0);
  for (int c = 16; c <= 65; ++c) ExpectCell(screen(), 6, c, kShade, 8, 0);
  ExpectCell(screen(), 6, 15, kShade, 9, 1);
  for (int r = 8; r <= 18; ++r) ExpectCell(screen(), r, 65, kShade, 8, 0);
  for (int c = 16; c <= 65; ++c) ExpectCell(screen(), 19, c, kShade, 8, 0);
  ExpectCell(screen(), 12, 14, kShade, 9, 1);
  ExpectCell(screen(), 20, 40, kShade, 9, 1);
}

TEST_F(UtilitiesScreenTest, LeavesOneOnSeven) {
  EXPECT_EQ(screen().Foreground(), 1);
  EXPECT_EQ(screen().Background(), 7);
}

}  // namespace
