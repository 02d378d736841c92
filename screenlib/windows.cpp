#include "screenlib/windows.h"

#include <cstdint>

namespace screenlib {

namespace {

// The cell of `ch` in the colours in force.
platform::Cell InForce(const platform::Screen& s, int ch) {
  platform::Cell cell = s.Blank();
  cell.ch = static_cast<std::uint8_t>(ch);
  return cell;
}

// Writes one cell in the colours in force; a cell off the screen is skipped.
void PutInForce(platform::Screen& s, int row, int col, int ch) { s.Put(row, col, InForce(s, ch)); }

// The character shown in a cell, blank for a cell off the screen.
int ShownAt(const platform::Screen& s, int row, int col) {
  if (row < 1 || row > platform::kRows || col < 1 || col > platform::kCols) return ' ';
  return s.CharAt(row, col);
}

void Line(platform::Screen& s, int row, int left, int right, int first, int last) {
  PutInForce(s, row, left, first);
  const platform::Cell bar = InForce(s, 196);
  for (int c = left + 1; c <= right - 2; ++c) s.Put(row, c, bar);
  PutInForce(s, row, right - 1, last);
}

}  // namespace

void DrawWindow(platform::Screen& s, int fg, int bg, int /*third*/, int top, int left, int bottom, int right,
                int textFg, int textBg, int frameStyle) {
  s.Color(fg, bg);
  const platform::Cell blank = InForce(s, ' ');
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c < right; ++c) s.Put(r, c, blank);
    if (r != top) {
      s.Color(8, 0);
      PutInForce(s, r, right, ShownAt(s, r, right));
      s.Color(fg, bg);
    }
  }
  s.Color(8, 0);
  for (int c = left + 1; c <= right; ++c) PutInForce(s, bottom + 1, c, ShownAt(s, bottom + 1, c));
  s.Color(textFg, textBg);
  if (frameStyle >= 0) DrawFrame(s, 0, bg, top, left, bottom, right, frameStyle);
}

void DrawFrame(platform::Screen& s, int frameColour, int bg, int top, int left, int bottom, int right,
               int frameStyle) {
  int upper = 15, lower = frameColour;
  if (frameStyle == 1 || frameStyle == 3) {
    upper = frameColour;
    lower = 15;
  } else if (frameStyle == 2 || frameStyle == 4) {
    upper = frameColour;
    lower = frameColour;
  }
  s.Color(upper, bg);
  Line(s, top, left, right, 218, 191);
  for (int r = top + 1; r <= bottom - 1; ++r) {
    s.Color(upper, bg);
    PutInForce(s, r, left, 179);
    s.Color(lower, bg);
    PutInForce(s, r, right - 1, 179);
  }
  s.Color(lower, bg);
  Line(s, bottom, left, right, 192, 217);
  if (frameStyle > 2) DrawFrame(s, lower, bg, top + 1, left + 1, bottom - 1, right - 1, frameStyle - 2);
}

void WriteCells(platform::Screen& s, int row, int col, std::string_view bytes) {
  for (char c : bytes) {
    if (col > platform::kCols) break;
    PutInForce(s, row, col++, c == '\0' ? ' ' : static_cast<std::uint8_t>(c));
  }
}

void ShowTitle(platform::Platform& pf) { pf.shell.Run("kstitle.com", pf.paths.CurrentDir()); }

}  // namespace screenlib
