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

void DrawWindow(platform::Screen& s, Box box, Colours window, Colours text, Frame frame) {
  s.Color(window.fg, window.bg);
  const platform::Cell blank = InForce(s, ' ');
  for (int r = box.top; r <= box.bottom; ++r) {
    for (int c = box.left; c < box.right; ++c) s.Put(r, c, blank);
    if (r != box.top) {
      s.Color(8, 0);
      PutInForce(s, r, box.right, ShownAt(s, r, box.right));
      s.Color(window.fg, window.bg);
    }
  }
  s.Color(8, 0);
  for (int c = box.left + 1; c <= box.right; ++c)
    PutInForce(s, box.bottom + 1, c, ShownAt(s, box.bottom + 1, c));
  s.Color(text.fg, text.bg);
  if (frame != Frame::None) DrawFrame(s, {0, window.bg}, box, frame);
}

void DrawFrame(platform::Screen& s, Colours colours, Box box, Frame style) {
  const int bg = colours.bg;
  int upper = 15, lower = colours.fg;
  if (style == Frame::Sunken || style == Frame::SunkenDouble) {
    upper = colours.fg;
    lower = 15;
  } else if (style == Frame::Flat || style == Frame::FlatDouble) {
    upper = colours.fg;
    lower = colours.fg;
  }
  s.Color(upper, bg);
  Line(s, box.top, box.left, box.right, 218, 191);
  for (int r = box.top + 1; r <= box.bottom - 1; ++r) {
    s.Color(upper, bg);
    PutInForce(s, r, box.left, 179);
    s.Color(lower, bg);
    PutInForce(s, r, box.right - 1, 179);
  }
  s.Color(lower, bg);
  Line(s, box.bottom, box.left, box.right, 192, 217);
  // A double frame's inner one is its single form, in this one's lower colour.
  if (style == Frame::SunkenDouble || style == Frame::FlatDouble)
    DrawFrame(s, {lower, bg}, {box.top + 1, box.left + 1, box.bottom - 1, box.right - 1},
              style == Frame::SunkenDouble ? Frame::Sunken : Frame::Flat);
}

void WriteCells(platform::Screen& s, int row, int col, std::string_view bytes) {
  for (char c : bytes) {
    if (col > platform::kCols) break;
    PutInForce(s, row, col++, c == '\0' ? ' ' : static_cast<std::uint8_t>(c));
  }
}

void ShowTitle(platform::Platform& pf) { pf.shell.Run("kstitle.com", pf.paths.CurrentDir()); }

}  // namespace screenlib
