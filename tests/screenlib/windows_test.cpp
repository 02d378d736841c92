// Windows, their shadows and frames, cell by cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screenlib/windows.h"
#include "support/screen_picture.h"
#include "support/scripted_run.h"

namespace {

using testing_support::ExpectCell;

using platform::Cell;
using platform::Screen;

// Frame glyphs as code page 437 numbers, the ones the pictures show as ┌ ─ ┐ │ └ ┘.
constexpr int kUpperLeft = 218, kHorizontal = 196, kUpperRight = 191, kVertical = 179, kLowerLeft = 192,
              kLowerRight = 217;

// A screen full of text: each row shows its own letter in 7 on 1.
void FillWithText(Screen& s) {
  // The letter follows r + c, so it also changes from one column to the next: row 21, column 7
  // gives 28 % 26 = 2, a c. Neighbours in a row or column differ, so a scroll or shift by a single
  // one changes every cell it moves.
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      s.Put(r, c, Cell{static_cast<std::uint8_t>('a' + (r + c) % 26), 7, 1, false});
}

// The letter FillWithText puts at a cell; the two formulas must stay the same.
std::uint8_t TextAt(int r, int c) { return static_cast<std::uint8_t>('a' + (r + c) % 26); }

// Every cell outside rows row1..row2, columns col1..col2 as it was before.
void ExpectUntouchedOutside(const Screen& before, const Screen& after, int row1, int row2, int col1,
                            int col2) {
  // Goes over the whole screen and compares whole cells, glyph and colours. The before screen must
  // be a copy taken ahead of the drawing.
  for (int r = 1; r <= platform::kRows; ++r) {
    for (int c = 1; c <= platform::kCols; ++c) {
      // Both ends of the ranges are skipped too. Callers hand in the rectangle their picture has
      // checked, so picture and loop together cover the screen.
      if (r >= row1 && r <= row2 && c >= col1 && c <= col2) continue;
      EXPECT_EQ(after.At(r, c), before.At(r, c)) << "row " << r << " col " << c;
    }
  }
}

TEST(DrawWindow, MessageBoxWindowCellByCell) {
  Screen s;
  FillWithText(s);
  const Screen before = s;
  // The right given is the shadow's column: with 72 the frame ends in column 71 and the shadow
  // takes column 72 from row 23 on, then row 25 from column 9 to 72. Row 22, column 72 keeps its
  // text in 7 on 1.
  screenlib::DrawWindow(s, {.top = 22, .left = 8, .bottom = 24, .right = 72}, {14, 4}, {14, 4},
                        screenlib::Frame::Sunken);
  // Frame: top row and left edge in 0, bottom row and right edge in 15;
  // inside, blanks in the window colours. Shadow: the text under it,
  // darkened; the corners beside it untouched.
  EXPECT_TRUE(testing_support::ShowsPicture(
      s, 21, 7,
      {
          {"cdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopq",
           "ttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt"},
          {"d┌──────────────────────────────────────────────────────────────┐qr",
           "tuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuutt"},
          {"e│                                                              │rs",
           "tuiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiilst"},
          {"f└──────────────────────────────────────────────────────────────┘st",
           "tllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllst"},
          {"ghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstu",
           "ttsssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssst"},
      },
      {{'u', {0, 4}}, {'t', {7, 1}}, {'s', {8, 0}}, {'i', {14, 4}}, {'l', {15, 4}}}));
  // Outside: nothing else touched, nothing scrolled.
  ExpectUntouchedOutside(before, s, 21, 25, 7, 73);
  // The foreground left is the 15 of the frame's lower side, not the 14 passed for the text.
  EXPECT_EQ(s.Foreground(), 15);
  EXPECT_EQ(s.Background(), 4);
}

TEST(DrawWindow, FrameStylesAndTheColoursLeftInForce) {
  using screenlib::Frame;
  // The expected colours for one style. In each row of the table fgAfter equals lower: a framed
  // window leaves the foreground of its lower side behind.
  struct Case {
    Frame style;
    int upper, lower;  // outer frame: top/left and bottom/right colours
    int inner;         // colour of the inner frame, -1 for none
    int fgAfter;
  };
  const std::vector<Case> cases = {
      {Frame::Raised, 15, 0, -1, 0},        {Frame::Sunken, 0, 15, -1, 15},  {Frame::Flat, 0, 0, -1, 0},
      {Frame::SunkenDouble, 0, 15, 15, 15}, {Frame::FlatDouble, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    Screen s;
    // Text colours 11 on 1 differ from the window's, so a frame or a fill that used them would
    // show. The right of 40 puts the right edge in column 39.
    screenlib::DrawWindow(s, {.top = 5, .left = 10, .bottom = 12, .right = 40}, {14, 3}, {11, 1}, c.style);
    ExpectCell(s, 5, 10, kUpperLeft, c.upper, 3);
    ExpectCell(s, 5, 20, kHorizontal, c.upper, 3);
    ExpectCell(s, 5, 39, kUpperRight, c.upper, 3);
    ExpectCell(s, 8, 10, kVertical, c.upper, 3);
    ExpectCell(s, 8, 39, kVertical, c.lower, 3);
    ExpectCell(s, 12, 10, kLowerLeft, c.lower, 3);
    ExpectCell(s, 12, 20, kHorizontal, c.lower, 3);
    ExpectCell(s, 12, 39, kLowerRight, c.lower, 3);
    if (c.inner < 0) {
      ExpectCell(s, 6, 11, ' ', 14, 3);
      ExpectCell(s, 11, 38, ' ', 14, 3);
    } else {
      // The inner frame lies one cell inside the outer, rows 6 to 11 and columns 11 to 38, in a
      // single colour all round.
      ExpectCell(s, 6, 11, kUpperLeft, c.inner, 3);
      ExpectCell(s, 6, 20, kHorizontal, c.inner, 3);
      ExpectCell(s, 6, 38, kUpperRight, c.inner, 3);
      ExpectCell(s, 8, 11, kVertical, c.inner, 3);
      ExpectCell(s, 8, 38, kVertical, c.inner, 3);
      ExpectCell(s, 11, 11, kLowerLeft, c.inner, 3);
      ExpectCell(s, 11, 38, kLowerRight, c.inner, 3);
      ExpectCell(s, 7, 12, ' ', 14, 3);
    }
    EXPECT_EQ(s.Foreground(), c.fgAfter);
    EXPECT_EQ(s.Background(), 3);
  }
}

TEST(DrawWindow, WithoutFrameLeavesTheTextColours) {
  Screen s;
  const Screen before = s;
  screenlib::DrawWindow(s, {.top = 5, .left = 10, .bottom = 12, .right = 40}, {14, 3}, {11, 1},
                        screenlib::Frame::None);
  EXPECT_TRUE(testing_support::ShowsPicture(
      s, 4, 9,
      {
          {"                                 ", "---------------------------------"},
          {"                                 ", "-wwwwwwwwwwwwwwwwwwwwwwwwwwwwww--"},
          {"                                 ", "-wwwwwwwwwwwwwwwwwwwwwwwwwwwwwws-"},
          {"                                 ", "-wwwwwwwwwwwwwwwwwwwwwwwwwwwwwws-"},
          {"                                 ", "-wwwwwwwwwwwwwwwwwwwwwwwwwwwwwws-"},
          {"                                 ", "-wwwwwwwwwwwwwwwwwwwwwwwwwwwwwws-"},
          {"                                 ", "-wwwwwwwwwwwwwwwwwwwwwwwwwwwwwws-"},
          {"                                 ", "-wwwwwwwwwwwwwwwwwwwwwwwwwwwwwws-"},
          {"                                 ", "-wwwwwwwwwwwwwwwwwwwwwwwwwwwwwws-"},
          {"                                 ", "--ssssssssssssssssssssssssssssss-"},
      },
      {{'-', {7, 0}}, {'s', {8, 0}}, {'w', {14, 3}}}));
  ExpectUntouchedOutside(before, s, 4, 13, 9, 41);
  // Here the text colours passed in stay in force, unlike with the framed styles, which end on
  // their lower side's colour and the window's background.
  EXPECT_EQ(s.Foreground(), 11);
  EXPECT_EQ(s.Background(), 1);
}

TEST(DrawWindow, ShadowOverBlanksIsABlackBand) {
  Screen s;
  // Color goes before Clear, as Clear fills the screen with the colours in force: the margin is
  // expected in 7 on 2.
  s.Color(7, 2);
  s.Clear();
  const Screen before = s;
  // The shadow sets both colours, so over blanks only its background 0 shows and the 2 below it is
  // gone: column 20 in rows 4 to 6, and row 7 from column 4 to 20.
  screenlib::DrawWindow(s, {.top = 3, .left = 3, .bottom = 6, .right = 20}, {15, 1}, {15, 1},
                        screenlib::Frame::None);
  EXPECT_TRUE(testing_support::ShowsPicture(s, 2, 2,
                                            {
                                                {"                    ", "--------------------"},
                                                {"                    ", "-wwwwwwwwwwwwwwwww--"},
                                                {"                    ", "-wwwwwwwwwwwwwwwwws-"},
                                                {"                    ", "-wwwwwwwwwwwwwwwwws-"},
                                                {"                    ", "-wwwwwwwwwwwwwwwwws-"},
                                                {"                    ", "--sssssssssssssssss-"},
                                                {"                    ", "--------------------"},
                                            },
                                            {{'-', {7, 2}}, {'s', {8, 0}}, {'w', {15, 1}}}));
  ExpectUntouchedOutside(before, s, 2, 8, 2, 21);
}

TEST(DrawWindow, SecondWindowsShadowDarkensTheFirstsFrame) {
  Screen s;
  const Screen before = s;
  screenlib::DrawWindow(s, {.top = 2, .left = 2, .bottom = 10, .right = 30}, {14, 4}, {14, 4},
                        screenlib::Frame::Sunken);
  // Drawn after the window around it, so its shadow falls on a finished frame. Its right of 29 is
  // the column of the first one's right edge (30 - 1), and its bottom of 9 puts the shadow row on
  // 10. The frame glyphs there stay and turn to 8 on 0; row 4, column 29 is above the shadow and
  // keeps 15 on 4.
  screenlib::DrawWindow(s, {.top = 4, .left = 5, .bottom = 9, .right = 29}, {14, 3}, {14, 3},
                        screenlib::Frame::Sunken);
  // Row 10 is the first window's bottom frame and column 29 its right
  // edge: the second one's shadow darkens both.
  EXPECT_TRUE(testing_support::ShowsPicture(
      s, 1, 1,
      {
          {"                               ", "-------------------------------"},
          {" ┌──────────────────────────┐  ", "-UUUUUUUUUUUUUUUUUUUUUUUUUUUU--"},
          {" │                          │  ", "-UIIIIIIIIIIIIIIIIIIIIIIIIIILs-"},
          {" │  ┌──────────────────────┐│  ", "-UIIuuuuuuuuuuuuuuuuuuuuuuuuLs-"},
          {" │  │                      ││  ", "-UIIuiiiiiiiiiiiiiiiiiiiiiilss-"},
          {" │  │                      ││  ", "-UIIuiiiiiiiiiiiiiiiiiiiiiilss-"},
          {" │  │                      ││  ", "-UIIuiiiiiiiiiiiiiiiiiiiiiilss-"},
          {" │  │                      ││  ", "-UIIuiiiiiiiiiiiiiiiiiiiiiilss-"},
          {" │  └──────────────────────┘│  ", "-UIIllllllllllllllllllllllllss-"},
          {" └──────────────────────────┘  ", "-LLLLsssssssssssssssssssssssss-"},
          {"                               ", "--ssssssssssssssssssssssssssss-"},
      },
      {{'u', {0, 3}},
       {'U', {0, 4}},
       {'-', {7, 0}},
       {'s', {8, 0}},
       {'i', {14, 3}},
       {'I', {14, 4}},
       {'l', {15, 3}},
       {'L', {15, 4}}}));
  ExpectUntouchedOutside(before, s, 1, 11, 1, 31);
}

TEST(DrawWindow, WindowAtTheScreensEdgeNeverScrolls) {
  Screen s;
  FillWithText(s);
  const Screen before = s;
  // The cursor is put away from the window; DrawWindow must leave it there, though ordinary
  // printing would move it.
  s.Locate(7, 7);
  // The last shadow cell is row 25, column 80, where an ordinary print can scroll the screen; the
  // unchanged letters of row 19 show that nothing moved.
  screenlib::DrawWindow(s, {.top = 20, .left = 60, .bottom = 24, .right = 80}, {14, 1}, {14, 1},
                        screenlib::Frame::Flat);
  // The shadow's column and row fall on the screen's last ones.
  EXPECT_TRUE(testing_support::ShowsPicture(s, 19, 59,
                                            {
                                                {"abcdefghijklmnopqrstuv", "tttttttttttttttttttttt"},
                                                {"b┌──────────────────┐w", "tfffffffffffffffffffft"},
                                                {"c│                  │x", "tfiiiiiiiiiiiiiiiiiifs"},
                                                {"d│                  │y", "tfiiiiiiiiiiiiiiiiiifs"},
                                                {"e│                  │z", "tfiiiiiiiiiiiiiiiiiifs"},
                                                {"f└──────────────────┘a", "tffffffffffffffffffffs"},
                                                {"ghijklmnopqrstuvwxyzab", "ttssssssssssssssssssss"},
                                            },
                                            {{'f', {0, 1}}, {'t', {7, 1}}, {'s', {8, 0}}, {'i', {14, 1}}}));
  ExpectUntouchedOutside(before, s, 19, 25, 59, 80);
  EXPECT_EQ(s.Row(), 7);
  EXPECT_EQ(s.Col(), 7);
}

TEST(DrawFrame, FrameColourGoesWhereTheStyleSays) {
  Screen s;
  // The colour given goes to the upper and left sides for Sunken and to the lower and right ones
  // for Raised; the other two are 15. With 0 as that colour this gives the pairs in the table for
  // DrawWindow.
  screenlib::DrawFrame(s, {5, 2}, {.top = 3, .left = 3, .bottom = 8, .right = 30}, screenlib::Frame::Sunken);
  ExpectCell(s, 3, 3, kUpperLeft, 5, 2);
  ExpectCell(s, 5, 3, kVertical, 5, 2);
  ExpectCell(s, 5, 29, kVertical, 15, 2);
  ExpectCell(s, 8, 29, kLowerRight, 15, 2);
  ExpectCell(s, 5, 10, ' ', 7, 0);  // the inside is not drawn
  ExpectCell(s, 5, 30, ' ', 7, 0);  // nor the column right of the frame
  EXPECT_EQ(s.Foreground(), 15);

  Screen t;
  screenlib::DrawFrame(t, {5, 2}, {.top = 3, .left = 3, .bottom = 8, .right = 30}, screenlib::Frame::Raised);
  ExpectCell(t, 3, 3, kUpperLeft, 15, 2);
  ExpectCell(t, 8, 3, kLowerLeft, 5, 2);
  ExpectCell(t, 5, 29, kVertical, 5, 2);
  EXPECT_EQ(t.Foreground(), 5);
}

TEST(ShowTitle, RunsTheTitleProgramThroughTheCommandInterpreter) {
  testing_support::ScriptedRun run;
  // Declared ahead of the callback, which holds a reference to it and fills it when ShowTitle runs
  // the command.
  std::string drawnBy;
  run.P().shell.RecordOnly([&](const std::string& line, Screen& s) {
    drawnBy = line;
    s.Put(1, 1, Cell{'K', 15, 1, false});
  });
  screenlib::ShowTitle(run.P());
  ASSERT_EQ(run.P().shell.Recorded(), std::vector<std::string>{"kstitle.com"});
  EXPECT_EQ(drawnBy, "kstitle.com");
  EXPECT_EQ(run.Screen().CharAt(1, 1), 'K');
}

// Control bytes are glyphs and byte 0 a blank; the cursor stays, the last
// cell of the screen is written without scrolling, and the text is cut at
// column 80.
TEST(WriteCells, WritesGlyphsInTheColoursInForceWithoutMovingOrScrolling) {
  Screen s;
  FillWithText(s);
  s.Locate(3, 4);
  s.Color(14, 1);
  // Byte 0 is added as a string of its own, since a literal without a length ends at its first
  // zero byte. The text has 8 bytes for the six columns 75 to 80, so x is the last shown and y and
  // z are cut.
  screenlib::WriteCells(s, 25, 75, std::string("\x07\x0a\x0d\x09", 4) + std::string(1, '\0') + "xyz");
  const int shown[] = {7, 10, 13, 9, ' ', 'x'};
  for (int i = 0; i < 6; ++i) ExpectCell(s, 25, 75 + i, shown[i], 14, 1);
  EXPECT_EQ(s.Row(), 3);
  EXPECT_EQ(s.Col(), 4);
  // (24 + 80) % 26 = 0 gives an a; had row 25 scrolled up, its x would be here.
  ExpectCell(s, 24, 80, TextAt(24, 80), 7, 1);
  // Byte 7 was drawn as a glyph and rang no bell.
  EXPECT_EQ(s.TakeBells(), 0);
}

}  // namespace
