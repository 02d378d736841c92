#include "platform/screen.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/cp437.h"

namespace platform {
namespace {

bool Inside(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }
std::size_t IndexOf(int row, int col) { return static_cast<std::size_t>((row - 1) * kCols + (col - 1)); }

// A cell as the four bytes it is stored in, read as one word: a run of cells
// is written a word at a time, the character in the low byte.
static_assert(sizeof(Cell) == 4 && offsetof(Cell, ch) == 0 && std::endian::native == std::endian::little);
std::uint32_t WordOf(Cell cell) {
  std::uint32_t word;
  std::memcpy(&word, &cell, sizeof word);
  return word;
}

// Writes `count` cells of `word` from `out` on (a short run: std::fill
// spends more setting up its wide stores than they save).
void FillWords(Cell* out, std::size_t count, std::uint32_t word) {
  auto* const bytes = reinterpret_cast<unsigned char*>(out);
  for (std::size_t i = 0; i < count; ++i) std::memcpy(bytes + 4 * i, &word, 4);
}

// The bytes that printing takes as bell, tab, line feed and carriage return.
bool MovesTheCursor(std::uint8_t c) {
  return c < 14 && ((1u << 7 | 1u << 9 | 1u << 10 | 1u << 13) >> c & 1u) != 0;
}

}  // namespace

Screen::Screen() { cells_.fill(Cell{}); }

const Cell& Screen::At(int row, int col) const {
  // A read outside the screen sees a blank rather than failing.
  static const Cell kOutside{};
  if (!Inside(row, col)) return kOutside;
  return cells_[IndexOf(row, col)];
}

void Screen::Color(int fg, int bg) {
  SetForeground(fg);
  SetBackground(bg);
}

void Screen::SetForeground(int fg) {
  fg_ = ((fg % 32) + 32) % 32;
  blank_ = MakeBlank();
}

void Screen::SetBackground(int bg) {
  bg_ = ((bg % 8) + 8) % 8;
  blank_ = MakeBlank();
}

bool Screen::Locate(int row, int col) {
  if (!Inside(row, col)) return false;
  row_ = row;
  col_ = col;
  return true;
}

bool Screen::PrintAt(int row, int col, std::string_view bytes) {
  const bool placed = Locate(row, col);
  Print(bytes);
  return placed;
}

bool Screen::PrintLineAt(int row, int col, std::string_view bytes) {
  const bool placed = Locate(row, col);
  PrintLine(bytes);
  return placed;
}

int Screen::Col() const { return col_ > kCols ? kCols : col_; }

bool Screen::SetTextArea(int top, int bottom) {
  if (top < 1 || bottom > kRows || top > bottom) return false;
  top_ = top;
  bottom_ = bottom;
  row_ = top;
  col_ = 1;
  return true;
}

void Screen::Clear() {
  // The rows of the area lie one after another.
  BlankRows(top_, bottom_);
  row_ = top_;
  col_ = 1;
}

Cell Screen::MakeBlank() const {
  return Cell{' ', static_cast<std::uint8_t>(fg_ & 15), static_cast<std::uint8_t>(bg_), fg_ >= 16};
}

void Screen::Print(std::string_view bytes) {
  const std::uint32_t colours = WordOf(Blank()) & ~std::uint32_t{0xFF};  // for every byte printed
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p != end) {
    const auto ch = static_cast<std::uint8_t>(*p);
    if (MovesTheCursor(ch)) {
      ++p;
      if (ch == 7) {
        ++bells_;
      } else if (ch == 9) {
        // To the next tab stop (columns 1, 9, 17 ...), at least one blank.
        if (col_ > kCols) NewLine();
        do PutChar(' ');
        while (col_ <= kCols && (col_ - 1) % 8 != 0);
      } else {
        // The PC console ends the line on either.
        NewLine();
      }
      continue;
    }
    // The glyphs up to the next control byte or the end of the row, in one
    // run of cells.
    if (col_ > kCols) NewLine();
    const auto room = std::min<std::ptrdiff_t>(kCols - col_ + 1, end - p);
    std::ptrdiff_t n = 1;
    while (n < room && !MovesTheCursor(static_cast<std::uint8_t>(p[n]))) ++n;
    PutGlyphs(p, n, colours);
    p += n;
  }
}

void Screen::PrintGlyphs(std::string_view bytes) {
  const std::uint32_t colours = WordOf(Blank()) & ~std::uint32_t{0xFF};
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p != end) {
    if (col_ > kCols) NewLine();
    const auto n = std::min<std::ptrdiff_t>(kCols - col_ + 1, end - p);
    PutGlyphs(p, n, colours);
    p += n;
  }
}

void Screen::PutGlyphs(const char* bytes, std::ptrdiff_t n, std::uint32_t colours) {
  auto* const out = reinterpret_cast<unsigned char*>(&cells_[IndexOf(row_, col_)]);
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const auto ch = static_cast<std::uint8_t>(bytes[i]);
    const std::uint32_t word = colours | (MovesTheCursor(ch) ? std::uint8_t{' '} : ch);
    std::memcpy(out + 4 * i, &word, 4);
  }
  col_ += static_cast<int>(n);  // past column 80 the wrap stays pending until the next character
}

void Screen::PrintLine(std::string_view bytes) {
  Print(bytes);
  NewLine();
}

void Screen::NewLine() {
  col_ = 1;
  if (row_ < bottom_) {
    // Above the text area the cursor simply moves down.
    ++row_;
  } else {
    // At (or below) the area's bottom the next line is the area's new
    // bottom row.
    row_ = bottom_;
    ScrollArea();
  }
}

void Screen::Tab(int col) {
  if (col < 1) col = 1;
  if (col > kCols) col = (col - 1) % kCols + 1;
  if (col_ > col) NewLine();
  if (col_ < col) {
    FillWords(&cells_[IndexOf(row_, col_)], static_cast<std::size_t>(col - col_), WordOf(Blank()));
    col_ = col;
  }
}

int Screen::TakeBells() {
  int n = bells_;
  bells_ = 0;
  return n;
}

void Screen::PutChar(std::uint8_t ch) {
  if (col_ > kCols) NewLine();
  Cell cell = Blank();
  cell.ch = ch;
  cells_[IndexOf(row_, col_)] = cell;
  ++col_;  // past column 80 the wrap stays pending until the next character
}

void Screen::ScrollArea() {
  const auto top = cells_.begin() + IndexOf(top_, 1), bottom = cells_.begin() + IndexOf(bottom_, 1);
  std::copy(top + kCols, bottom + kCols, top);
  BlankRows(bottom_, bottom_);
}

void Screen::BlankRows(int first, int last) {
  std::array<std::uint32_t, kCols> row;  // the cells' bytes
  row.fill(WordOf(Blank()));
  for (int r = first; r <= last; ++r)
    std::memcpy(reinterpret_cast<unsigned char*>(&cells_[IndexOf(r, 1)]), row.data(), sizeof row);
}

std::string ScreenText(const Screen& s, int r1, int r2) {
  std::string out;
  for (int r = r1; r <= r2; ++r) {
    for (int c = 1; c <= kCols; ++c) AppendUtf8(out, Cp437ToUnicode(s.CharAt(r, c)));
    out += '\n';
  }
  return out;
}

std::string RowText(const Screen& s, int row, int col1, int col2) {
  std::string out;
  for (int c = col1; c <= col2; ++c) out += static_cast<char>(s.CharAt(row, c));
  return out;
}

}  // namespace platform
