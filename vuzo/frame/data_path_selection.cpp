#include "vuzo/frame/data_path_selection.h"

#include <cstdint>
#include <optional>
#include <string>

#include "data/default_set.h"
#include "data/factor_set.h"
#include "data/record_files.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "screenlib/windows.h"
#include "vuzo/frame/open_data_files.h"

namespace vuzo {
namespace {

// The number of whole sets in factor.fil as it stands now.
std::int64_t SetCount(platform::Platform& pf) { return data::WholeRecords(pf.files, data::kVuzoFactorFile); }

void DrawSelectionWindow(platform::Platform& pf) {
  screenlib::DrawWindow(pf.screen, {.top = 10, .left = 20, .bottom = 15, .right = 60}, {14, 3}, {14, 3},
                        screenlib::Frame::Sunken);
  pf.PrintLineAt(10, 30, " Data Path Change ");
  pf.PrintLineAt(15, 25, " [ENTER]=Quit..[ ? ]=Lookup ");
}

void DrawListingWindow(platform::Platform& pf) {
  screenlib::DrawWindow(pf.screen, {.top = 17, .left = 20, .bottom = 22, .right = 60}, {14, 1}, {14, 1},
                        screenlib::Frame::Sunken);
}

}  // namespace

void ChangeDataPath(platform::Platform& pf, VuzoState& st) {
  for (;;) {
    DrawSelectionWindow(pf);
    pf.screen.Color(14, 3);
    pf.PrintAt(12, 22, "Enter REC#: ");
    std::string answer = pf.keyboard.LineInput();
    if (answer.empty()) return;
    if (answer == "?") {
      ListFactorSets(pf, st);
      continue;
    }
    // A number beyond 16 bits, below 0 or above the last set is refused: a
    // negative set can never be read, and made the default it would fail
    // every later start.
    std::optional<std::int16_t> n =
        platform::ToInt16(platform::RoundHalfEven(platform::NumericValue(answer)));
    if (!n || *n < 0 || *n > SetCount(pf)) {
      pf.Beep();
      continue;
    }
    st.CurrentSetNumber = *n;
    pf.PrintAt(13, 22, "Make this DEFAULT Y/N : ");
    std::string makeDefault = pf.keyboard.LineInput();
    if (platform::Contains("Yy", makeDefault)) data::WriteDefaultSetNumber(pf.files, st.CurrentSetNumber);
    pf.files.CloseAll();
    OpenDataFiles(pf, st);
    return;
  }
}

void ListFactorSets(platform::Platform& pf, VuzoState& st) {
  DrawListingWindow(pf);
  int row = 18;
  int col = 21;
  std::int64_t count = SetCount(pf);
  for (std::int64_t k = 1; k <= count; ++k) {
    std::optional<platform::Bytes> bytes = pf.files.Get(data::kVuzoFactorFile, k);
    data::FactorSet set = bytes ? data::FactorSet::Decode(*bytes) : data::FactorSet();
    pf.screen.Color(14, 1);
    pf.PrintAt(row, col, platform::FormatPicture("##", static_cast<double>(k)));
    pf.screen.Color(3, 1);
    // The second column's path would run past column 80: what lies beyond
    // the screen's edge is cut rather than wrapped onto the next row.
    int room = platform::kCols - pf.screen.Col() + 1;
    std::string path = set.dataPath;
    if (static_cast<int>(path.size()) > room) path.resize(static_cast<std::size_t>(room));
    pf.screen.PrintLine(path);
    ++row;
    if (row > 21) {
      if (col == 21) {
        row = 18;
        col = 51;
      } else {
        pf.Locate(22, 30);
        pf.screen.Color(3, 1);
        pf.screen.Print(" Press [ENTER] or [ESC] ");
        if (screenlib::ReadKeyOrText(pf, st.KeyCodeTable) == st.KeyCodeTable.KeyEsc) return;
        DrawListingWindow(pf);
        row = 18;
        col = 21;
      }
    }
  }
}

}  // namespace vuzo
