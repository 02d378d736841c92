// The renderer of command output: what a command writes, in reads of any
// size, onto a screen whose text area and colours the first bytes choose.
//
// Input: sections (support/fuzz_input.h) 1, the screen (text area top and
// bottom, foreground, background, cursor row and column: one byte each); 2,
// the chunk sizes of the reads, one byte each; 3, the output.
//
// Properties: the cursor stays on the screen and every cell holds colours of
// the PC's range; how the output is split into reads changes nothing on the
// screen, for sequences up to the renderer's longest.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "platform/screen.h"
#include "platform/shell.h"

namespace {

using fuzzing::Fail;

platform::Screen StartScreen(std::string_view setup) {
  platform::Screen s;
  auto byte = [&](std::size_t i) { return i < setup.size() ? static_cast<std::uint8_t>(setup[i]) : 0; };
  const int top = 1 + byte(0) % platform::kRows;
  const int bottom = 1 + byte(1) % platform::kRows;
  s.SetTextArea(top, bottom);
  s.Color(byte(2) % 32, byte(3) % 8);
  s.Locate(1 + byte(4) % platform::kRows, 1 + byte(5) % platform::kCols);
  return s;
}

// Whether `out` holds an escape sequence ("ESC [" up to its final byte)
// longer than the renderer keeps waiting for across reads.
bool HasOverlongSequence(std::string_view out) {
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] != 27 || out[i + 1] != '[') continue;
    std::size_t end = i + 2;
    while (end < out.size() && !(out[end] >= 0x40 && out[end] <= 0x7E)) ++end;
    if (end - i > 64) return true;
  }
  return false;
}

void CheckScreen(const platform::Screen& s) {
  if (s.Row() < 1 || s.Row() > platform::kRows || s.Col() < 1 || s.Col() > platform::kCols)
    Fail("the cursor left the screen: " + std::to_string(s.Row()) + "," + std::to_string(s.Col()));
  for (int r = 1; r <= platform::kRows; ++r)
    for (int c = 1; c <= platform::kCols; ++c)
      if (s.At(r, c).fg > 15 || s.At(r, c).bg > 7) Fail("a cell holds colours outside the PC's");
}

bool SameScreen(const platform::Screen& a, const platform::Screen& b) {
  if (a.Row() != b.Row() || a.Col() != b.Col() || a.WrapPending() != b.WrapPending()) return false;
  if (a.Foreground() != b.Foreground() || a.Background() != b.Background()) return false;
  for (int r = 1; r <= platform::kRows; ++r)
    for (int c = 1; c <= platform::kCols; ++c)
      if (!(a.At(r, c) == b.At(r, c))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 3);
  const std::string& out = s[2];

  platform::Screen whole = StartScreen(s[0]);
  platform::AnsiRenderer(whole).Feed(out);
  CheckScreen(whole);

  platform::Screen split = StartScreen(s[0]);
  platform::AnsiRenderer reads(split);
  fuzzing::InReads(out, s[1], 32, [&](std::string_view read) { reads.Feed(read); });
  CheckScreen(split);
  if (!HasOverlongSequence(out) && !SameScreen(whole, split))
    Fail("the screen depends on how the output was split into reads");
  return 0;
}
