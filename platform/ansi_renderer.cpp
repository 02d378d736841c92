#include <cstdint>
#include <string>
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

// The length of the UTF-8 character that `lead` begins, 0 when it begins none.
int Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Whether `bytes` (of the length its lead byte asks) is a valid character;
// its code point in `cp`.
bool DecodeUtf8(std::string_view bytes, char32_t& cp) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  int len = static_cast<int>(bytes.size());
  cp = lead & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (int i = 1; i < len; ++i) {
    auto c = static_cast<unsigned char>(bytes[i]);
    if (!IsContinuation(c)) return false;
    cp = (cp << 6) | (c & 0x3F);
  }
  if (len == 3 && cp < 0x800) return false;
  if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
  if (cp >= 0xD800 && cp <= 0xDFFF) return false;
  return true;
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
  int row = screen_.Row();
  int col = screen_.Col();
  switch (final) {
    case 'm':
      Select(params);
      break;
    case 'H':
    case 'f':
      screen_.Locate(Clamp(Arg(n, 0, 1), 1, kRows), Clamp(Arg(n, 1, 1), 1, kCols));
      break;
    case 'A':
      screen_.Locate(Clamp(row - Arg(n, 0, 1), 1, kRows), col);
      break;
    case 'B':
      screen_.Locate(Clamp(row + Arg(n, 0, 1), 1, kRows), col);
      break;
    case 'C':
      screen_.Locate(row, Clamp(col + Arg(n, 0, 1), 1, kCols));
      break;
    case 'D':
      screen_.Locate(row, Clamp(col - Arg(n, 0, 1), 1, kCols));
      break;
    case 'J':
      if (n[0] == 2) {
        Cell blank{' ', static_cast<std::uint8_t>(screen_.Foreground() & 15),
                   static_cast<std::uint8_t>(screen_.Background() & 7), false};
        for (int r = 1; r <= kRows; ++r)
          for (int c = 1; c <= kCols; ++c) screen_.Put(r, c, blank);
        screen_.Locate(1, 1);
      }
      break;
    case 'K':
      if (n[0] <= 0) {
        Cell blank{' ', static_cast<std::uint8_t>(screen_.Foreground() & 15),
                   static_cast<std::uint8_t>(screen_.Background() & 7), false};
        for (int c = col; c <= kCols; ++c) screen_.Put(row, c, blank);
      }
      break;
    case 's':
      savedRow_ = row;
      savedCol_ = col;
      break;
    case 'u':
      screen_.Locate(savedRow_, savedCol_);
      break;
    default:
      break;
  }
}

void AnsiRenderer::Feed(std::string_view bytes) {
  if (!started_) {
    started_ = true;
    int fg = screen_.Foreground();
    blink_ = fg >= 16;
    fg_ = fg & 15;
    bg_ = screen_.Background() & 7;
  }
  std::string data = pending_;
  data.append(bytes);
  pending_.clear();
  std::string run;  // plain bytes printed together
  auto flush = [&] {
    if (!run.empty()) screen_.Print(run);
    run.clear();
  };
  std::size_t i = 0;
  while (i < data.size()) {
    auto c = static_cast<unsigned char>(data[i]);
    if (c == kEsc) {
      flush();
      if (i + 1 >= data.size()) {
        pending_ = data.substr(i);
        return;
      }
      if (data[i + 1] != '[') {
        i += 2;  // a two-byte escape, swallowed
        continue;
      }
      std::size_t j = i + 2;
      while (j < data.size() && !(data[j] >= 0x40 && data[j] <= 0x7E)) ++j;
      if (j >= data.size()) {
        // Kept for the next Feed, unless it is too long to be a sequence.
        if (j - i <= kLongestSequence) {
          pending_ = data.substr(i);
          return;
        }
        i = j;
        continue;
      }
      Sequence(std::string_view(data).substr(i + 2, j - i - 2), data[j]);
      i = j + 1;
      continue;
    }
    // Line ends as a terminal takes them: a carriage return goes back to
    // column 1, a line feed to the next line (so CR LF ends one line).
    if (c == '\r') {
      flush();
      screen_.Locate(screen_.Row(), 1);
      ++i;
      continue;
    }
    if (c == '\n') {
      flush();
      screen_.NewLine();
      ++i;
      continue;
    }
    if (c < 0x80) {
      run += static_cast<char>(c);
      ++i;
      continue;
    }
    int len = Utf8Length(c);
    if (len == 0) {
      run += static_cast<char>(c);  // not UTF-8: a code-page-437 byte
      ++i;
      continue;
    }
    if (i + static_cast<std::size_t>(len) > data.size()) {
      bool couldComplete = true;
      for (std::size_t k = i + 1; k < data.size(); ++k)
        if (!IsContinuation(static_cast<unsigned char>(data[k]))) couldComplete = false;
      if (couldComplete) {
        flush();
        pending_ = data.substr(i);
        return;
      }
      run += static_cast<char>(c);
      ++i;
      continue;
    }
    char32_t cp = 0;
    if (!DecodeUtf8(std::string_view(data).substr(i, static_cast<std::size_t>(len)), cp)) {
      run += static_cast<char>(c);
      ++i;
      continue;
    }
    i += static_cast<std::size_t>(len);
    auto byte = UnicodeToCp437(cp);
    if (!byte) {
      run += '?';
      continue;
    }
    std::uint8_t b = static_cast<std::uint8_t>(*byte);
    if (b == 7 || b == 9 || b == 10 || b == 13) {
      flush();
      Glyph(b);
    } else {
      run += static_cast<char>(b);
    }
  }
  flush();
}

}  // namespace platform
