#pragma once
// The screen that the utilities working on a data path share: a shaded
// background, one shadowed window, a top bar and a title on the window's
// top border, drawn with each program's own values.
#include <string>

#include "platform/platform.h"
#include "screenlib/windows.h"

namespace utilities {

enum class Utility { Pinfirst, Unlist, Linecheck, Pinreset, Safecopy };

using Colours = screenlib::Colours;

// A window as DrawWindow draws it: its place, its colours, the colours it
// leaves in force without a frame, and its frame.
struct Window {
  screenlib::Box box;
  Colours colours;
  Colours text;
  screenlib::Frame frame;
};

// One program's values.
struct UtilityScreen {
  Colours fill;
  Window window;
  Colours bar;
  std::string title;
  int titleCol;  // on row 8, the window's top border
  Colours titleColours;
  // The name prompt (none for safecopy): its text, place and colours, which
  // are also those of the typed name and of the not-found message.
  std::string prompt;
  int promptRow, promptCol;
  Colours promptColours;
  int notFoundRow, notFoundCol;
};

// The values of `which`.
const UtilityScreen& ScreenOf(Utility which);

// Draws the common screen of `which`: the whole screen made the text area
// again (pinfirst's listing narrows it), then the screen cleared, 2000 medium
// shades from row 1, column 1, the window, the top bar with "KESTRANE
// Utilities" and the title. The name prompt is FindGreyhoundInIndex's.
void DrawUtilityScreen(platform::Platform& pf, Utility which);

// Draws `which`'s window again (cleared, framed, no title); afterwards the
// colours in force are 0 on the window's background.
void DrawUtilityWindow(platform::Platform& pf, Utility which);

}  // namespace utilities
