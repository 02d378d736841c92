#include "screenlib/keys.h"

namespace screenlib {

namespace {

std::string Extended(int scanCode) {
  std::string key(1, '\0');
  key.push_back(static_cast<char>(scanCode));
  return key;
}

}  // namespace

void InitKeyCodes(KeyCodeTable& t) {
  t.KeyUp = Extended(72);
  t.KeyLeft = Extended(75);
  t.KeyDown = Extended(80);
  t.KeyRight = Extended(77);
  t.KeyPgUp = Extended(73);
  t.KeyPgDn = Extended(81);
  t.KeyEsc = std::string(1, '\x1b');
  t.KeyEnter = std::string(1, '\r');
  t.KeyBackspace = std::string(1, '\b');
  t.KeyIns = Extended(82);
  t.KeyDel = Extended(83);
  t.KeyHome = Extended(71);
  t.KeyEnd = Extended(79);
  t.KeyF1 = Extended(59);
  t.KeyF2 = Extended(60);
  t.KeyF3 = Extended(61);
  t.KeyF4 = Extended(62);
  t.KeyF5 = Extended(63);
  t.KeyF6 = Extended(64);
  t.KeyF7 = Extended(65);
  t.KeyF8 = Extended(66);
  t.KeyF9 = Extended(67);
  t.KeyF10 = Extended(68);
}

std::string WaitKey(platform::Platform& pf) { return pf.keyboard.WaitKey(); }

void WaitAnyKey(platform::Platform& pf) { pf.keyboard.WaitKey(); }

std::string ReadKeyOrText(platform::Platform& pf, const KeyCodeTable& k) {
  platform::Screen& s = pf.screen;
  const std::string* const returnedAtOnce[] = {
      &k.KeyF10, &k.KeyF9, &k.KeyF8,  &k.KeyF7,   &k.KeyF6,    &k.KeyF5,  &k.KeyF4,
      &k.KeyF3,  &k.KeyF2, &k.KeyF1,  &k.KeyUp,   &k.KeyDown,  &k.KeyLeft, &k.KeyRight,
      &k.KeyEnd, &k.KeyPgUp, &k.KeyPgDn, &k.KeyHome, &k.KeyIns, &k.KeyDel};
  std::string typed;
  bool typedFlag = false;
  // The screen keeps a wrap pending after a character written in column 80
  // (Col() still reads 80); Backspace must then blank column 80 itself.
  bool wrapPending = false;
  for (;;) {
    const std::string key = WaitKey(pf);
    for (const std::string* special : returnedAtOnce)
      if (key == *special) return key;
    if (key == "\x1b") return k.KeyEsc;
    if (key == "\r") return typedFlag ? typed : k.KeyEnter;
    if (key == "\b") {
      if (typed.empty()) continue;
      const int row = s.Row();
      const int col = wrapPending ? platform::kCols + 1 : s.Col();
      // In column 1 there is no column to the left: the character is still
      // dropped, the screen stays as it is.
      if (col > 1) {
        s.Locate(row, col - 1);
        s.Print(" ");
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
