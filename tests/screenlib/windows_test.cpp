// Windows, their shadows and frames, cell by cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screenlib/windows.h"
#include "support/scripted_run.h"

namespace {

using testing_support::ExpectCell;

using platform::Cell;
using platform::Screen;

constexpr int kUpperLeft = 218, kHorizontal = 196, kUpperRight = 191, kVertical = 179, kLowerLeft = 192,
              kLowerRight = 217;

// A screen full of text: each row shows its own letter in 7 on 1.
void FillWithText(Screen& s) {
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      s.Put(r, c, Cell{static_cast<std::uint8_t>('a' + (r + c) % 26), 7, 1, false});
}

std::uint8_t TextAt(int r, int c) { return static_cast<std::uint8_t>('a' + (r + c) % 26); }

TEST(DrawWindow, MessageBoxWindowCellByCell) {
  Screen s;
  FillWithText(s);
  screenlib::DrawWindow(s, {.top = 22, .left = 8, .bottom = 24, .right = 72}, {14, 4}, {14, 4},
                        screenlib::Frame::Sunken);
  // Frame: top row and left edge in 0, bottom row and right edge in 15.
  ExpectCell(s, 22, 8, kUpperLeft, 0, 4);
  for (int c = 9; c <= 70; ++c) ExpectCell(s, 22, c, kHorizontal, 0, 4);
  ExpectCell(s, 22, 71, kUpperRight, 0, 4);
  ExpectCell(s, 23, 8, kVertical, 0, 4);
  ExpectCell(s, 23, 71, kVertical, 15, 4);
  ExpectCell(s, 24, 8, kLowerLeft, 15, 4);
  for (int c = 9; c <= 70; ++c) ExpectCell(s, 24, c, kHorizontal, 15, 4);
  ExpectCell(s, 24, 71, kLowerRight, 15, 4);
  // Inside: blanks in the window colours.
  for (int c = 9; c <= 70; ++c) ExpectCell(s, 23, c, ' ', 14, 4);
  // Shadow: the text under it, darkened; the corners beside it untouched.
  ExpectCell(s, 22, 72, TextAt(22, 72), 7, 1);
  ExpectCell(s, 23, 72, TextAt(23, 72), 8, 0);
  ExpectCell(s, 24, 72, TextAt(24, 72), 8, 0);
  ExpectCell(s, 25, 8, TextAt(25, 8), 7, 1);
  for (int c = 9; c <= 72; ++c) ExpectCell(s, 25, c, TextAt(25, c), 8, 0);
  ExpectCell(s, 25, 73, TextAt(25, 73), 7, 1);
  // Outside: nothing else touched, nothing scrolled.
  ExpectCell(s, 21, 8, TextAt(21, 8), 7, 1);
  ExpectCell(s, 23, 7, TextAt(23, 7), 7, 1);
  ExpectCell(s, 1, 1, TextAt(1, 1), 7, 1);
  EXPECT_EQ(s.Foreground(), 15);
  EXPECT_EQ(s.Background(), 4);
}

TEST(DrawWindow, FrameStylesAndTheColoursLeftInForce) {
  using screenlib::Frame;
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
  screenlib::DrawWindow(s, {.top = 5, .left = 10, .bottom = 12, .right = 40}, {14, 3}, {11, 1},
                        screenlib::Frame::None);
  for (int r = 5; r <= 12; ++r)
    for (int c = 10; c <= 39; ++c) ExpectCell(s, r, c, ' ', 14, 3);
  EXPECT_EQ(s.Foreground(), 11);
  EXPECT_EQ(s.Background(), 1);
}

TEST(DrawWindow, ShadowOverBlanksIsABlackBand) {
  Screen s;
  s.Color(7, 2);
  s.Clear();
  screenlib::DrawWindow(s, {.top = 3, .left = 3, .bottom = 6, .right = 20}, {15, 1}, {15, 1},
                        screenlib::Frame::None);
  for (int r = 4; r <= 6; ++r) ExpectCell(s, r, 20, ' ', 8, 0);
  for (int c = 4; c <= 20; ++c) ExpectCell(s, 7, c, ' ', 8, 0);
  ExpectCell(s, 3, 20, ' ', 7, 2);
  ExpectCell(s, 7, 3, ' ', 7, 2);
}

TEST(DrawWindow, SecondWindowsShadowDarkensTheFirstsFrame) {
  Screen s;
  screenlib::DrawWindow(s, {.top = 2, .left = 2, .bottom = 10, .right = 30}, {14, 4}, {14, 4},
                        screenlib::Frame::Sunken);
  screenlib::DrawWindow(s, {.top = 4, .left = 5, .bottom = 9, .right = 29}, {14, 3}, {14, 3},
                        screenlib::Frame::Sunken);
  // Row 10 is the first window's bottom frame: the second one's shadow row.
  for (int c = 6; c <= 28; ++c) ExpectCell(s, 10, c, kHorizontal, 8, 0);
  ExpectCell(s, 10, 29, kLowerRight, 8, 0);
  ExpectCell(s, 10, 5, kHorizontal, 15, 4);
  // Column 29 is the first window's right frame edge.
  for (int r = 5; r <= 9; ++r) ExpectCell(s, r, 29, kVertical, 8, 0);
  ExpectCell(s, 4, 29, kVertical, 15, 4);
}

TEST(DrawWindow, WindowAtTheScreensEdgeNeverScrolls) {
  Screen s;
  FillWithText(s);
  s.Locate(7, 7);
  screenlib::DrawWindow(s, {.top = 20, .left = 60, .bottom = 24, .right = 80}, {14, 1}, {14, 1},
                        screenlib::Frame::Flat);
  for (int r = 21; r <= 24; ++r) ExpectCell(s, r, 80, TextAt(r, 80), 8, 0);
  for (int c = 61; c <= 80; ++c) ExpectCell(s, 25, c, TextAt(25, c), 8, 0);
  ExpectCell(s, 1, 1, TextAt(1, 1), 7, 1);
  ExpectCell(s, 19, 60, TextAt(19, 60), 7, 1);
  ExpectCell(s, 20, 79, kUpperRight, 0, 1);
  EXPECT_EQ(s.Row(), 7);
  EXPECT_EQ(s.Col(), 7);
}

TEST(DrawFrame, FrameColourGoesWhereTheStyleSays) {
  Screen s;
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
  screenlib::WriteCells(s, 25, 75, std::string("\x07\x0a\x0d\x09", 4) + std::string(1, '\0') + "xyz");
  const int shown[] = {7, 10, 13, 9, ' ', 'x'};
  for (int i = 0; i < 6; ++i) ExpectCell(s, 25, 75 + i, shown[i], 14, 1);
  EXPECT_EQ(s.Row(), 3);
  EXPECT_EQ(s.Col(), 4);
  ExpectCell(s, 24, 80, TextAt(24, 80), 7, 1);
  EXPECT_EQ(s.TakeBells(), 0);
}

}  // namespace
