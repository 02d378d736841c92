#pragma once
// Shadowed windows, single-line frames and the title program.
#include "platform/platform.h"

namespace screenlib {

// A window over rows top..bottom and columns left..right-1, its shadow on
// column right and row bottom+1, and for frameStyle >= 0 a frame. `third`
// is ignored.
void DrawWindow(platform::Screen& s, int fg, int bg, int third, int top, int left, int bottom,
                int right, int textFg, int textBg, int frameStyle);
void DrawFrame(platform::Screen& s, int frameColour, int bg, int top, int left, int bottom,
               int right, int frameStyle);
// Runs "kstitle.com" through the command interpreter.
void ShowTitle(platform::Platform& pf);

}  // namespace screenlib
