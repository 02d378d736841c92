#include "utilities/oldlines/archived_lines.h"

#include <optional>
#include <string_view>

#include "data/archived_race_line.h"
#include "data/race_line_format.h"
#include "data/record_files.h"
#include "platform/text.h"
#include "utilities/common/utility_files.h"

namespace oldlines {
namespace {

constexpr std::size_t kNameWidth = 18;

// The scan: every record, in record order, whose name contains the search
// text is printed, until a printed one is a greyhound's last (`nextLine` 0)
// or the file ends. The last record printed, if any.
std::optional<data::ArchivedRaceLine> PrintMatchingLines(platform::Platform& pf, const std::string& text) {
  std::optional<data::ArchivedRaceLine> last;
  data::ScanRecords(
      pf.files, kArchiveFile, data::kArchivedLineLength, 1, [&](std::int64_t record, std::string_view bytes) {
        if (!platform::Contains(bytes.substr(0, kNameWidth), text)) return false;
        last = data::ArchivedRaceLine::Decode(platform::Bytes(bytes.begin(), bytes.end()));
        pf.printer.PrintLine(data::PrintedRaceLine(last->line, record, data::RunningTimeUnit::Hundredths));
        return last->nextLine == 0;
      });
  return last;
}

}  // namespace

int PrintArchivedLines(platform::Platform& pf, OldlinesState& st) {
  platform::Screen& s = pf.screen;
  pf.files.OpenRandom(kArchiveFile, data::kArchivePath, data::kArchivedLineLength);
  for (;;) {
    s.Clear();
    pf.Locate(1, 1);
    s.ShowCursor(true);
    s.PrintLine("Printout of archived greyhound's race lines");
    s.PrintLine(std::string(79, static_cast<char>(205)));
    pf.PrintAt(3, 10, "Enter Dog's name : ");
    const std::string typed = pf.keyboard.LineInput();
    if (typed.empty()) {
      utilities::StartVuzo(pf);
      return 0;
    }
    st.SearchText = platform::UpperCase(typed);
    // The header goes out before the scan, also when nothing is found.
    pf.printer.PrintLine(data::kRaceLinePrintoutHeader);
    const std::optional<data::ArchivedRaceLine> last = PrintMatchingLines(pf, st.SearchText);
    if (!last) {
      s.PrintLine("Dog was not located in the archived records ... ");
      pf.keyboard.WaitKey();
      continue;
    }
    const data::RaceLine& l = last->line;
    pf.printer.PrintLine(data::CareerTotalsLine(l.starts, l.wins, l.places, l.shows));
    pf.printer.Print("\f");
    pf.files.CloseAll();
    throw platform::EndProgram{0, ""};
  }
}

}  // namespace oldlines
