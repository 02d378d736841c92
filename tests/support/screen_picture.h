#pragma once
// Screen pictures: a test states what a region of the screen must show as
// rows of text, each with a colour map beside it that names the colours of
// every cell by one character of a legend. A failure prints the expected and
// the actual picture side by side.
//
//   EXPECT_TRUE(ShowsPicture(screen, 10, 7, {
//       {" A) Enter a New Greyhound ", "LLLKKKKKKKKKKKKKKKKKKKKKKK"},
//   }, {{'L', {10, 2}}, {'K', {0, 2}}}));
//
// The text is written as the cells show it, in UTF-8 ("═" for the double
// line), but for a cell of byte 0, which shows as a blank and is written
// "␀" so that a test tells it from one. In a colour map "." leaves that cell's
// colours unchecked. The width of the region is the length of the colour
// maps, which must all be as long as their rows' texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace testing_support {

struct Colours {
  int fg;
  int bg;
  bool blink = false;
};
using ColourLegend = std::map<char, Colours>;

struct PictureRow {
  std::string text;     // UTF-8, one glyph per cell
  std::string colours;  // one legend character per cell, or "."
};

// Whether rows row.. of the screen, from column `col`, show `picture`.
::testing::AssertionResult ShowsPicture(const platform::Screen& s, int row, int col,
                                        const std::vector<PictureRow>& picture, const ColourLegend& legend);

}  // namespace testing_support
