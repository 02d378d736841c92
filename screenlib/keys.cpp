#include "screenlib/keys.h"

#include <array>

#include "platform/pc_keys.h"

namespace screenlib {
namespace {

// The cursor, editing and function keys, which ReadKeyOrText returns at
// once, in the order it compares them.
std::array<const std::string*, 20> ReturnedAtOnce(const KeyCodeTable& k) {
  return {&k.KeyF10, &k.KeyF9,   &k.KeyF8,   &k.KeyF7,   &k.KeyF6,   &k.KeyF5,   &k.KeyF4,
          &k.KeyF3,  &k.KeyF2,   &k.KeyF1,   &k.KeyUp,   &k.KeyDown, &k.KeyLeft, &k.KeyRight,
          &k.KeyEnd, &k.KeyPgUp, &k.KeyPgDn, &k.KeyHome, &k.KeyIns,  &k.KeyDel};
}

}  // namespace

void InitKeyCodes(KeyCodeTable& t) {
  namespace k = platform::keys;
  t.KeyUp = k::kUp;
  t.KeyLeft = k::kLeft;
  t.KeyDown = k::kDown;
  t.KeyRight = k::kRight;
  t.KeyPgUp = k::kPgUp;
  t.KeyPgDn = k::kPgDn;
  t.KeyEsc = k::kEsc;
  t.KeyEnter = k::kEnter;
  t.KeyBackspace = k::kBackspace;
  t.KeyIns = k::kIns;
  t.KeyDel = k::kDel;
  t.KeyHome = k::kHome;
  t.KeyEnd = k::kEnd;
  t.KeyF1 = k::F(1);
  t.KeyF2 = k::F(2);
  t.KeyF3 = k::F(3);
  t.KeyF4 = k::F(4);
  t.KeyF5 = k::F(5);
  t.KeyF6 = k::F(6);
  t.KeyF7 = k::F(7);
  t.KeyF8 = k::F(8);
  t.KeyF9 = k::F(9);
  t.KeyF10 = k::F(10);
}

bool IsKeyCode(const KeyCodeTable& k, std::string_view answer) {
  if (answer == k.KeyEnter || answer == k.KeyEsc) return true;
  for (const std::string* special : ReturnedAtOnce(k))
    if (answer == *special) return true;
  return false;
}

std::string WithoutKeyCodes(std::string_view answer) {
  std::string typed;
  for (std::size_t i = 0; i < answer.size(); ++i) {
    if (answer[i] == '\0') {
      ++i;  // the key's second character goes with it
      continue;
    }
    typed += answer[i];
  }
  return typed;
}

std::string WaitKey(platform::Platform& pf) { return pf.keyboard.WaitKey(); }

void WaitAnyKey(platform::Platform& pf) { pf.keyboard.WaitKey(); }

std::string ReadKeyOrText(platform::Platform& pf, const KeyCodeTable& k) {
  platform::Screen& s = pf.screen;
  const auto returnedAtOnce = ReturnedAtOnce(k);
  std::string typed;
  bool typedFlag = false;
  // The screen keeps a wrap pending after a character written in column 80
  // (Col() still reads 80); Backspace must then blank column 80 itself.
  bool wrapPending = false;
  for (;;) {
    const std::string key = WaitKey(pf);
    for (const std::string* special : returnedAtOnce)
      if (key == *special) return key;
    if (key == k.KeyEsc) return k.KeyEsc;
    if (key == k.KeyEnter) return typedFlag ? typed : k.KeyEnter;
    if (key == k.KeyBackspace) {
      if (typed.empty()) continue;
      const int row = s.Row();
      const int col = wrapPending ? platform::kCols + 1 : s.Col();
      // In column 1 there is no column to the left: the character is still
      // dropped, the screen stays as it is.
      if (col > 1) {
        s.PrintAt(row, col - 1, " ");
        s.Locate(row, col - 1);
      }
      wrapPending = false;
      typed.pop_back();
      continue;
    }
    if (key == "<" || key == "^" || key == "*") return key;
    for (char c : key) {
      const int colBefore = s.Col();
      s.Print(std::string(1, c));
      const unsigned char u = static_cast<unsigned char>(c);
      // A character written in column 80 leaves the cursor still reading 80;
      // one written after a pending wrap lands on the next row. A tab never
      // ends on column 80 itself.
      if (u == 9) wrapPending = s.Col() == platform::kCols;
      else if (u == 10 || u == 13) wrapPending = false;
      else if (u != 7) wrapPending = colBefore == platform::kCols && s.Col() == platform::kCols;
    }
    typed += key;
    typedFlag = true;
  }
}

}  // namespace screenlib
