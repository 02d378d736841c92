#pragma once
// The on-line manual: manual.doc, 80-byte records, shown 23 at a time on
// rows 2 to 24 and paged with the cursor keys; Esc starts vuzo again.
#include <cstdint>

#include "platform/platform.h"
#include "screenlib/keys.h"

namespace manview {

inline constexpr int kManualFile = 1;
inline constexpr int kManualLineLength = 80;
inline constexpr int kPageLines = 23;

struct ManviewState {
  screenlib::KeyCodeTable KeyCodeTable;
  std::int64_t LineCount = 0;  // whole records of manual.doc, taken once
  // The record on row 2. Wider than 16 bits: every PgDn past the end moves
  // it on by one, and no number of them may overflow it.
  std::int64_t FirstLine = 1;
};

// The program's main routine: the screen, then the key loop until Esc.
int ViewManual(platform::Platform& pf, ManviewState& st);

// Brings `requested` into range and shows the page that begins there.
void ShowManualPage(platform::Platform& pf, ManviewState& st, std::int64_t requested);

}  // namespace manview
