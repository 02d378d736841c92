#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/shell.h"

namespace platform {
namespace {

constexpr char kEsc = 27;
constexpr std::size_t kLongestSequence = 64;

// ANSI colour numbers (black, red, green, yellow, blue, magenta, cyan,
// white) as PC colours (black, blue, green, cyan, red, magenta, brown, white).
constexpr int kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The numbers of a parameter list ("1;31"); an empty one reads as -1.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> out;
  int value = -1;
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 100000) value = 100000;
    } else if (c == ';') {
      out.push_back(value);
      value = -1;
    }
  }
  out.push_back(value);
  return out;
}

int Arg(const std::vector<int>& n, std::size_t i, int fallback) {
  return i < n.size() && n[i] > 0 ? n[i] : fallback;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// ESC [ ... H, f, A, B, C or D: the cursor placed or moved, kept on the
// screen.
void MoveCursor(Screen& s, const std::vector<int>& n, char final) {
  const int row = s.Row();
  const int col = s.Col();
  switch (final) {
    case 'H':
    case 'f': s.Locate(Clamp(Arg(n, 0, 1), 1, kRows), Clamp(Arg(n, 1, 1), 1, kCols)); break;
    case 'A': s.Locate(Clamp(row - Arg(n, 0, 1), 1, kRows), col); break;
    case 'B': s.Locate(Clamp(row + Arg(n, 0, 1), 1, kRows), col); break;
    case 'C': s.Locate(row, Clamp(col + Arg(n, 0, 1), 1, kCols)); break;
    case 'D': s.Locate(row, Clamp(col - Arg(n, 0, 1), 1, kCols)); break;
    default: break;
  }
}

// A blank in the colours in force, as erasing leaves a cell.
Cell Blank(const Screen& s) {
  return Cell{' ', static_cast<std::uint8_t>(s.Foreground() & 15),
              static_cast<std::uint8_t>(s.Background() & 7), false};
}

// ESC [ 2 J: every cell blank, the cursor home.
void EraseScreen(Screen& s) {
  const Cell blank = Blank(s);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) s.Put(r, c, blank);
  s.Locate(1, 1);
}

// ESC [ K: the cursor's row blank from its column on.
void EraseToLineEnd(Screen& s) {
  const Cell blank = Blank(s);
  const int row = s.Row();
  for (int c = s.Col(); c <= kCols; ++c) s.Put(row, c, blank);
}

}  // namespace

void AnsiRenderer::ApplyColours() {
  int fg = fg_;
  if (bold_ && fg < 8) fg += 8;
  screen_.Color(fg + (blink_ ? 16 : 0), bg_);
}

void AnsiRenderer::Glyph(std::uint8_t ch) {
  // Print would take bytes 7, 9, 10 and 13 as bell, tab, line feed and
  // carriage return: print a blank for the cursor's sake and put the glyph
  // into the cell the blank took.
  int row = screen_.Row();
  int col = screen_.Col();
  screen_.Print(" ");
  if (col == kCols) {
    // Either written in column 80 (the wrap now pending) or, after a pending
    // wrap, in column 1 of the next row.
    row = screen_.Row();
    col = screen_.Col() == kCols ? kCols : 1;
  }
  Cell cell = screen_.At(row, col);
  cell.ch = ch;
  screen_.Put(row, col, cell);
}

void AnsiRenderer::Select(std::string_view params) {
  std::vector<int> n = Numbers(params);
  for (std::size_t i = 0; i < n.size(); ++i) {
    int v = n[i] < 0 ? 0 : n[i];
    if (v == 0) {
      fg_ = 7;
      bg_ = 0;
      bold_ = blink_ = false;
    } else if (v == 1) {
      bold_ = true;
    } else if (v == 5) {
      blink_ = true;
    } else if (v == 22) {
      bold_ = false;
    } else if (v == 25) {
      blink_ = false;
    } else if (v >= 30 && v <= 37) {
      fg_ = kAnsiToPc[v - 30];
    } else if (v == 39) {
      fg_ = 7;
    } else if (v >= 40 && v <= 47) {
      bg_ = kAnsiToPc[v - 40];
    } else if (v == 49) {
      bg_ = 0;
    } else if (v >= 90 && v <= 97) {
      fg_ = kAnsiToPc[v - 90] + 8;
    } else if (v >= 100 && v <= 107) {
      bg_ = kAnsiToPc[v - 100];
    } else if (v == 38 || v == 48) {
      // Extended colours: their arguments are skipped, the colour kept.
      if (i + 1 < n.size() && n[i + 1] == 5) i += 2;
      else if (i + 1 < n.size() && n[i + 1] == 2) i += 4;
    }
  }
  ApplyColours();
}

void AnsiRenderer::Sequence(std::string_view params, char final) {
  std::vector<int> n = Numbers(params);
  bool plain = params.empty() || (params[0] >= '0' && params[0] <= ';');
  if (!plain) return;  // private sequences ("ESC [ ? 25 l") are swallowed
  switch (final) {
    case 'm': Select(params); break;
    case 'H':
    case 'f':
    case 'A':
    case 'B':
    case 'C':
    case 'D': MoveCursor(screen_, n, final); break;
    case 'J':
      if (n[0] == 2) EraseScreen(screen_);
      break;
    case 'K':
      if (n[0] <= 0) EraseToLineEnd(screen_);
      break;
    case 's':
      savedRow_ = screen_.Row();
      savedCol_ = screen_.Col();
      break;
    case 'u': screen_.Locate(savedRow_, savedCol_); break;
    default: break;
  }
}

void AnsiRenderer::Feed(std::string_view bytes) {
  if (!started_) StartInTheScreensColours();
  std::string data = std::exchange(pending_, {});
  data.append(bytes);
  std::string_view rest = data;
  while (!rest.empty()) {
    const std::size_t used = Take(rest);
    if (used == 0) {
      pending_ = std::string(rest);
      break;
    }
    rest.remove_prefix(used);
  }
  FlushText();
}

void AnsiRenderer::StartInTheScreensColours() {
  started_ = true;
  int fg = screen_.Foreground();
  blink_ = fg >= 16;
  fg_ = fg & 15;
  bg_ = screen_.Background() & 7;
}

void AnsiRenderer::FlushText() {
  if (!text_.empty()) screen_.Print(text_);
  text_.clear();
}

std::size_t AnsiRenderer::Take(std::string_view rest) {
  const auto c = static_cast<unsigned char>(rest[0]);
  if (c == kEsc) {
    FlushText();
    return Escape(rest);
  }
  // Line ends as a terminal takes them: a carriage return goes back to
  // column 1, a line feed to the next line (so CR LF ends one line).
  if (c == '\r') {
    FlushText();
    screen_.Locate(screen_.Row(), 1);
    return 1;
  }
  if (c == '\n') {
    FlushText();
    screen_.NewLine();
    return 1;
  }
  if (c < 0x80) {
    text_ += static_cast<char>(c);
    return 1;
  }
  return Character(rest);
}

std::size_t AnsiRenderer::Escape(std::string_view rest) {
  if (rest.size() < 2) return 0;
  if (rest[1] != '[') return 2;  // a two-byte escape, swallowed
  std::size_t end = 2;
  while (end < rest.size() && !(rest[end] >= 0x40 && rest[end] <= 0x7E)) ++end;
  if (end == rest.size()) {
    // Kept for the next Feed, unless it is too long to be a sequence.
    return end <= kLongestSequence ? 0 : end;
  }
  Sequence(rest.substr(2, end - 2), rest[end]);
  return end + 1;
}

std::size_t AnsiRenderer::Character(std::string_view rest) {
  const Utf8Char ch = DecodeUtf8(rest);
  if (ch.status == Utf8Char::Incomplete) return 0;
  if (ch.status == Utf8Char::Invalid) {
    text_ += rest[0];  // not UTF-8: a code-page-437 byte
    return 1;
  }
  auto byte = UnicodeToCp437(ch.cp);
  if (!byte) {
    text_ += '?';
  } else if (*byte == 7 || *byte == 9 || *byte == 10 || *byte == 13) {
    FlushText();
    Glyph(*byte);
  } else {
    text_ += static_cast<char>(*byte);
  }
  return ch.length;
}

}  // namespace platform
