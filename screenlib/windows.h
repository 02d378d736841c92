#pragma once
// Shadowed windows, single-line frames and the title program.
#include <string_view>

#include "platform/platform.h"

namespace screenlib {

// A window's place: rows top..bottom and columns left..right-1. Column
// right and row bottom+1 take its shadow.
struct Box {
  int top, left, bottom, right;
};

// A foreground (0-15, 16-31 blinking) and a background (0-7).
struct Colours {
  int fg = 0;
  int bg = 0;
};

// The frame on a window's outermost cells, its edges in the frame colour
// (black in DrawWindow) and in white: a raised frame is white above and
// left, a sunken one white below and right, a flat one all in the frame
// colour. A double frame has a second one inside the first: all white in a
// sunken one, all in the frame colour in a flat one.
enum class Frame { None = -1, Raised = 0, Sunken = 1, Flat = 2, SunkenDouble = 3, FlatDouble = 4 };

// Blanks `box` in the window colours, darkens its shadow and draws `frame`
// in black on the window background. The colours left in force are the
// text colours without a frame, else the frame's last edge colour (0 for
// Raised, Flat and FlatDouble, 15 for Sunken and SunkenDouble) on the
// window background.
void DrawWindow(platform::Screen& s, Box box, Colours window, Colours text, Frame frame);
// Draws `style` on the outermost cells of `box`: rows top and bottom,
// columns left and right-1, in `colours` (the frame colour on the
// background); the inside is left as it is.
void DrawFrame(platform::Screen& s, Colours colours, Box box, Frame style);
// Writes `bytes` into the cells of `row` from `col` on, in the colours in
// force: each byte as its code-page-437 glyph, byte 0 as a blank. Nothing is
// printed, so no byte rings, tabs or ends the line, the cursor stays and the
// screen never scrolls; what passes column 80 is cut.
void WriteCells(platform::Screen& s, int row, int col, std::string_view bytes);
// Runs "kstitle.com" through the command interpreter.
void ShowTitle(platform::Platform& pf);

}  // namespace screenlib
