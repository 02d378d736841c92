#pragma once
// The key-code table and key reading shared by the screens.
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace screenlib {

// 23 key texts, filled once by InitKeyCodes. platform/pc_keys.h says which
// code names a key through this table and which through platform::keys.
struct KeyCodeTable {
  std::string KeyUp, KeyLeft, KeyDown, KeyRight, KeyPgUp, KeyPgDn, KeyEsc, KeyEnter, KeyBackspace, KeyIns,
      KeyDel, KeyHome, KeyEnd, KeyF1, KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10;
};

void InitKeyCodes(KeyCodeTable& table);
// Whether an answer of ReadKeyOrText is a key's code (Enter alone, Esc, a
// cursor, editing or function key) rather than typed text.
bool IsKeyCode(const KeyCodeTable& table, std::string_view answer);
// An answer of ReadKeyOrText without the two-character key codes typed into
// it (character 0 and the character after it, such as shift-tab, which it
// keeps as typed): only the characters typed remain.
std::string WithoutKeyCodes(std::string_view answer);
// The next key, one or two characters.
std::string WaitKey(platform::Platform& pf);
// Waits for a key and forgets it.
void WaitAnyKey(platform::Platform& pf);
// A special key at once (cursor, editing, function keys, Esc, "<", "^",
// "*"), or the text typed before Enter (KeyEnter when nothing was typed).
std::string ReadKeyOrText(platform::Platform& pf, const KeyCodeTable& keys);

}  // namespace screenlib
