#include "utilities/manview/manual_viewer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "screenlib/windows.h"
#include "utilities/common/utility_files.h"

namespace manview {
namespace {

const std::string kTitle = "KESTRANE User's ON-LINE Help";
const std::string kKeysLine = "Use [PgUp] - [PgDn] - [Uparrow] - [Dnarrow] - [ESC]=Exit ";
constexpr int kKeysColumn = 12;
constexpr int kFormFeed = 12;

// Shows one record on `row` in the colours in force: its bytes as glyphs,
// or a blank row when it holds a form feed.
void ShowRecord(platform::Screen& s, int row, const std::uint8_t* record) {
  const std::string_view text(reinterpret_cast<const char*>(record), kManualLineLength);
  if (text.find(static_cast<char>(kFormFeed)) != std::string_view::npos)
    screenlib::WriteCells(s, row, 1, std::string(kManualLineLength, ' '));
  else screenlib::WriteCells(s, row, 1, text);
}

// Row 1 (the title) and row 25 (the keys), drawn once.
void DrawFrameRows(platform::Platform& pf) {
  platform::Screen& s = pf.screen;
  s.SetBackground(4);
  s.Clear();
  pf.PrintAt(1, 1, std::string(80, ' '));
  s.SetForeground(12);
  const int titleColumn =
      static_cast<int>(platform::RoundHalfEven((80.0 - static_cast<double>(kTitle.size())) / 2));
  pf.PrintAt(1, 1, std::string(static_cast<std::size_t>(titleColumn - 1), ' ') + kTitle);
  s.SetForeground(3);
  pf.PrintAt(25, 1, std::string(kKeysColumn - 1, ' ') + kKeysLine);
}

}  // namespace

void ShowManualPage(platform::Platform& pf, ManviewState& st, std::int64_t requested) {
  std::int64_t first = std::max<std::int64_t>(requested, 1);
  if (first > st.LineCount) first = std::max<std::int64_t>(first - 22, 1);
  st.FirstLine = first;

  platform::Screen& s = pf.screen;
  s.SetTextArea(2, 24);
  s.Color(14, 0);
  // The whole page in one read; records beyond the end come back as zeros.
  const std::optional<platform::Bytes> page = pf.files.GetRecords(kManualFile, first, kPageLines);
  const platform::Bytes blank(static_cast<std::size_t>(kManualLineLength) * kPageLines, 0);
  const platform::Bytes& records = page ? *page : blank;
  for (int k = 0; k < kPageLines; ++k)
    ShowRecord(s, 2 + k, records.data() + static_cast<std::size_t>(k) * kManualLineLength);
}

int ViewManual(platform::Platform& pf, ManviewState& st) {
  screenlib::InitKeyCodes(st.KeyCodeTable);
  DrawFrameRows(pf);
  pf.files.OpenRandom(kManualFile, "manual.doc", kManualLineLength);
  st.LineCount = pf.files.RecordCount(kManualFile);
  ShowManualPage(pf, st, 1);

  const screenlib::KeyCodeTable& k = st.KeyCodeTable;
  for (;;) {
    const std::string key = screenlib::WaitKey(pf);
    const std::int64_t f = st.FirstLine;
    if (key == k.KeyHome) ShowManualPage(pf, st, 1);
    // count - 22: the page that ends with the last record.
    else if (key == k.KeyEnd) ShowManualPage(pf, st, st.LineCount - 22);
    else if (key == k.KeyPgDn) ShowManualPage(pf, st, f + 23);
    else if (key == k.KeyPgUp) ShowManualPage(pf, st, f - 22);
    else if (key == k.KeyUp) ShowManualPage(pf, st, f - 1);
    else if (key == k.KeyDown) ShowManualPage(pf, st, f + 1);
    else if (key == k.KeyEsc) {
      utilities::StartVuzo(pf);
      return 0;
    }
  }
}

}  // namespace manview
