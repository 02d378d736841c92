// Utilities entry I: the names of the index, listed by their first letter.
#include "vuzo/racelines/names_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/index.h"
#include "data/record_files.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "screenlib/windows.h"

namespace vuzo {

namespace {

// A page is 18 rows by 4 columns, 72 names. The columns start at 4, 22, 40 and 58, and each is as
// wide as a stored name, so the last one ends at column 75, inside the window.
constexpr int kFirstRow = 4;
constexpr int kLastRow = 21;
constexpr int kFirstCol = 4;
constexpr int kColumnWidth = 18;
constexpr int kColumns = 4;

void DrawListWindow(platform::Screen& s) {
  screenlib::DrawWindow(s, {.top = 3, .left = 2, .bottom = 22, .right = 78}, {14, 3}, {14, 3},
                        screenlib::Frame::Raised);
}

void DrawNameListScreen(platform::Platform& pf, std::int64_t count) {
  platform::Screen& s = pf.screen;
  s.Color(5, 2);
  s.Clear();
  const std::string shade(80, static_cast<char>(176));
  for (int row = 1; row <= platform::kRows; ++row) {
    pf.PrintAt(row, 1, shade);
  }
  s.Color(14, 7);
  pf.PrintAt(1, 1, std::string(80, ' '));
  pf.PrintAt(1, 30, "KESTRANE Utilities");
  DrawListWindow(s);

  s.SetBackground(0);
  pf.PrintAt(2, 1, std::string(80, ' '));
  pf.Locate(2, 1);
  const struct {
    int fg;
    std::string text;
  } parts[] = {
      {12, "   NAME LIST "},
      {14, platform::FormatInteger(count)},
      {12, " names in index ... Press "},
      {11, "A-Z"},
      {12, "..."},
      {15, "[ESC]"},
      {12, " will end listing"},
  };
  // Each part continues where the cursor stopped, and only the foreground changes, so the order of
  // the parts is the text of the line.
  for (const auto& part : parts) {
    s.SetForeground(part.fg);
    s.Print(part.text);
  }
}

}  // namespace

void ShowNameList(platform::Platform& pf, VuzoState& st) {
  platform::Screen& s = pf.screen;
  // Counts records, so removed greyhounds, whose entries hold asterisks for a name, are included.
  const std::int64_t count = data::WholeRecords(pf.files, data::kDogIdxFile);
  DrawNameListScreen(pf, count);

  // The index does not change while the list is shown: it is read once and
  // each key lists from the names in memory. The buffer holds the last entry
  // read.
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  data::ScanIndex(pf.files, st.IndexBuffer, [&](std::int64_t, std::string_view name) {
    names.emplace_back(name);
    // Never stops the scan, so every entry is collected.
    return false;
  });

  for (;;) {
    // Upper-cased so that "a" lists the names under "A". A key that begins no name leaves an empty
    // window.
    const std::string key = platform::UpperCase(screenlib::WaitKey(pf));
    if (key == st.KeyCodeTable.KeyEsc) return;
    DrawListWindow(s);
    int place = 0;  // names on the page so far
    for (const std::string& name : names) {
      if (name.substr(0, 1) != key) continue;
      // Fills downwards, then across: place 17 is row 21, column 4, and place 18 is row 4, column
      // 22.
      pf.PrintAt(kFirstRow + place % (kLastRow - kFirstRow + 1),
                 kFirstCol + kColumnWidth * (place / (kLastRow - kFirstRow + 1)), name);
      ++place;
      if (place == kColumns * (kLastRow - kFirstRow + 1)) {
        pf.PrintAt(22, 30, "Press any key ... ");
        // Esc here leaves the whole list, not just this letter; another key only turns the page
        // and is not taken as a new letter.
        if (screenlib::WaitKey(pf) == st.KeyCodeTable.KeyEsc) return;
        DrawListWindow(s);
        place = 0;
      }
    }
    s.SetForeground(1);
    // Row 22 is the window's bottom edge, so each redraw covers this prompt and it must be printed
    // again.
    pf.PrintAt(22, 17, " [ Press another letter or [ESC] to end ... ] ");
  }
}

}  // namespace vuzo
