// The bare terminal program the terminal figures are measured against: it
// starts ncursesw, draws one coloured 80x25 screen (a shaded field, a framed
// box with text), and ends at the first key.
#include <clocale>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

namespace {

void Put(int row, int col, const wchar_t* text, short pair) {
  for (const wchar_t* t = text; *t; ++t) {
    const wchar_t ch[2] = {*t, L'\0'};
    cchar_t cc;
    setcchar(&cc, ch, A_NORMAL, pair, nullptr);
    mvadd_wch(row, col++, &cc);
  }
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  start_color();
  init_pair(1, COLOR_CYAN, COLOR_BLUE);
  init_pair(2, COLOR_YELLOW, COLOR_GREEN);
  init_pair(3, COLOR_BLACK, COLOR_WHITE);
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) Put(row, col, L"\u2591", 1);
  }
  for (int row = 8; row < 18; ++row) {
    for (int col = 4; col < 38; ++col) Put(row, col, L" ", 2);
  }
  Put(8, 4, L"\u250c────────────────────────────────\u2510", 2);
  for (int row = 9; row < 17; ++row) {
    Put(row, 4, L"\u2502", 2);
    Put(row, 37, L"\u2502", 2);
  }
  Put(17, 4, L"\u2514────────────────────────────────\u2518", 2);
  Put(12, 10, L"BARE SCREEN", 3);
  move(24, 0);
  refresh();
  getch();
  endwin();
  return 0;
}
