#pragma once
// Shadowed windows, single-line frames and the title program.
#include <string_view>

#include "platform/platform.h"

namespace screenlib {

// A window over rows top..bottom and columns left..right-1, its shadow on
// column right and row bottom+1, and for frameStyle >= 0 a frame. `third`
// is ignored.
void DrawWindow(platform::Screen& s, int fg, int bg, int third, int top, int left, int bottom, int right,
                int textFg, int textBg, int frameStyle);
void DrawFrame(platform::Screen& s, int frameColour, int bg, int top, int left, int bottom, int right,
               int frameStyle);
// Writes `bytes` into the cells of `row` from `col` on, in the colours in
// force: each byte as its code-page-437 glyph, byte 0 as a blank. Nothing is
// printed, so no byte rings, tabs or ends the line, the cursor stays and the
// screen never scrolls; what passes column 80 is cut.
void WriteCells(platform::Screen& s, int row, int col, std::string_view bytes);
// Runs "kstitle.com" through the command interpreter.
void ShowTitle(platform::Platform& pf);

}  // namespace screenlib
