/*
 * Paints the utilities menu in layers, title program first, then a heading window and a list
 * window with their texts. It reads no key, so acting on a choice is up to the caller.
 */
#include "screenlib/utilities_screen.h"

#include "screenlib/windows.h"

namespace screenlib {

void DrawUtilitiesMenu(platform::Platform& pf) {
  platform::Screen& s = pf.screen;
  s.Color(14, 4);
  ShowTitle(pf);
  DrawWindow(s, {.top = 2, .left = 15, .bottom = 5, .right = 65}, {11, 3}, {11, 3}, Frame::Sunken);
  s.SetForeground(14);
  s.PrintAt(3, 21, "        K E S T R A N E   ");
  s.PrintAt(4, 21, "          U T I L I T I E S ");
  DrawWindow(s, {.top = 7, .left = 15, .bottom = 18, .right = 65}, {14, 7}, {14, 7}, Frame::Sunken);
  s.SetForeground(8);
  static const char* const kEntries[] = {
      " A) Perform race line integrity check",
      " B) Set beginning race pointer",
      " C) Re-set race pointer to first race",
      " D) Remove dog from index",
      " E) Archive race lines",
      " F) Back Up dog data files",
      " G) Rebuild deleted data files",
      " H) Look at or print archived races",
      " I) Show greyhound names",
      " J) Set Auto Pick Patterns",
  };
  // Ten entries fill rows 8 to 17, exactly the inside of the frame on rows 7 and 18; another entry
  // needs a larger box.
  int row = 8;
  for (const char* entry : kEntries) {
    s.PrintAt(row++, 18, entry);
  }
  s.SetForeground(0);
  // Written over the bottom frame line, so it must come after DrawWindow.
  s.PrintAt(18, 29, " [ESC] MAIN MENU ");
  s.Color(1, 7);
}

}  // namespace screenlib
