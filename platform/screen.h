#pragma once
// The 80x25 text screen: the one truth of what is shown. No I/O here; the
// console backends render it. Rows and columns count from 1.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

struct Cell {
  std::uint8_t ch = ' ';  // code-page-437 byte
  std::uint8_t fg = 7;    // 0-15
  std::uint8_t bg = 0;    // 0-7
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  Screen();

  const Cell& At(int row, int col) const;
  // The character shown in a cell (what window shadows read back).
  std::uint8_t CharAt(int row, int col) const { return At(row, col).ch; }
  // Writes one cell directly, cursor untouched (used by backends' tests and
  // by command output rendering).
  void Put(int row, int col, Cell cell) {
    if (row < 1 || row > kRows || col < 1 || col > kCols) return;
    cell.fg &= 15;
    cell.bg &= 7;
    cells_[static_cast<std::size_t>((row - 1) * kCols + (col - 1))] = cell;
  }

  // Colours in force. A foreground of 16-31 is foreground - 16, blinking.
  // A background is taken modulo 8.
  void Color(int fg, int bg);
  void SetForeground(int fg);
  void SetBackground(int bg);
  int Foreground() const { return fg_; }  // 0-31
  int Background() const { return bg_; }
  // A blank cell in the colours in force (foreground 0-15, blinking for a
  // foreground of 16-31): the cell that printing, clearing and erasing write.
  Cell Blank() const { return blank_; }

  // Cursor. Locate answers false (and moves nothing) outside the screen;
  // Platform::Locate says when to use which.
  bool Locate(int row, int col);
  // Locate, then Print or PrintLine there, answering as Locate: outside the
  // screen the text goes where the cursor stood.
  bool PrintAt(int row, int col, std::string_view bytes);
  bool PrintLineAt(int row, int col, std::string_view bytes);
  int Row() const { return row_; }
  int Col() const;  // 1-80 (a pending wrap after column 80 reads as 80)
  // A character was written in column 80 and the next one goes to the next
  // line.
  bool WrapPending() const { return col_ > kCols; }
  void ShowCursor(bool visible) { cursorVisible_ = visible; }
  bool CursorVisible() const { return cursorVisible_; }

  // The text area: printing scrolls inside rows top..bottom. Setting it puts
  // the cursor at (top, 1). False (nothing changed) for an impossible area.
  bool SetTextArea(int top, int bottom);
  void ResetTextArea() { SetTextArea(1, kRows); }
  int AreaTop() const { return top_; }
  int AreaBottom() const { return bottom_; }

  // Blanks the text area in the colours in force; cursor to (AreaTop, 1).
  void Clear();

  // Prints as the PC console prints: at the cursor in the colours in force,
  // wrapping after column 80 and scrolling inside the text area. Bytes 7, 9,
  // 10 and 13 are bell, tab, line feed and carriage return; every other byte
  // is written as its glyph. A character written in column 80 leaves the
  // wrap pending, so filling the last row does not scroll.
  void Print(std::string_view bytes);
  // Prints every byte as its glyph, wrapping and scrolling as Print does;
  // the bell, tab, line feed and carriage return bytes show as blanks (a
  // stored text as shown, whatever bytes an old file holds).
  void PrintGlyphs(std::string_view bytes);
  // Print, then end the line.
  void PrintLine(std::string_view bytes);
  // Ends the line: column 1 of the next row, scrolling at the area's bottom.
  void NewLine();
  // Printing at a column: blanks up to `col`; when the cursor already stands
  // past it, that column of the next line.
  void Tab(int col);

  // Bells printed (byte 7) since the last call; the backend rings them.
  int TakeBells();

 private:
  void PutChar(std::uint8_t ch);
  // Writes n bytes as glyphs from the cursor on in the row (n cells left in
  // it), with `colours` (a cell's word without its character).
  void PutGlyphs(const char* bytes, std::ptrdiff_t n, std::uint32_t colours);
  void ScrollArea();
  void BlankRows(int first, int last);  // in the colours in force
  Cell MakeBlank() const;               // Blank(), from fg_ and bg_
  std::array<Cell, kRows * kCols> cells_;
  int fg_ = 7, bg_ = 0;
  Cell blank_{};           // MakeBlank() of the colours in force
  int row_ = 1, col_ = 1;  // col_ 81 = wrap pending
  bool cursorVisible_ = false;
  int top_ = 1, bottom_ = kRows;
  int bells_ = 0;
};

// A readable dump for failing tests: the characters of rows r1..r2 (glyphs
// as UTF-8), one line each.
std::string ScreenText(const Screen& s, int r1 = 1, int r2 = kRows);
// The text of one row from col1 to col2, as code-page-437 bytes.
std::string RowText(const Screen& s, int row, int col1 = 1, int col2 = kCols);

}  // namespace platform
