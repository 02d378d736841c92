#include "utilities/oldlines/archived_lines.h"

#include <algorithm>
#include <optional>

#include "data/archived_race_line.h"
#include "data/data_files.h"
#include "data/race_line_format.h"
#include "platform/text.h"

namespace oldlines {
namespace {

constexpr std::size_t kNameWidth = 18;
// Records read in one call while scanning.
constexpr std::int64_t kRun = 4096;

// The scan: every record, in record order, whose name contains the search
// text is printed, until a printed one is a greyhound's last (`nextLine` 0)
// or the file ends. The last record printed, if any.
std::optional<data::ArchivedRaceLine> PrintMatchingLines(platform::Platform& pf, const std::string& text) {
  std::optional<data::ArchivedRaceLine> last;
  const std::int64_t count = data::WholeRecords(pf.files, kArchiveFile);
  for (std::int64_t first = 1; first <= count; first += kRun) {
    const std::int64_t n = std::min(kRun, count - first + 1);
    const std::optional<platform::Bytes> run = pf.files.GetRecords(kArchiveFile, first, n);
    if (!run) return last;
    for (std::int64_t i = 0; i < n; ++i) {
      const auto from = run->begin() + static_cast<std::ptrdiff_t>(i * data::kArchivedLineLength);
      if (!platform::Contains(std::string(from, from + kNameWidth), text)) continue;
      last = data::ArchivedRaceLine::Decode(platform::Bytes(from, from + data::kArchivedLineLength));
      pf.printer.PrintLine(
          data::PrintedRaceLine(last->line, first + i, data::RunningTimeUnit::Hundredths));
      if (last->nextLine == 0) return last;
    }
  }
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
    pf.Locate(3, 10);
    s.Print("Enter Dog's name : ");
    const std::string typed = pf.keyboard.LineInput();
    if (typed.empty()) {
      pf.files.CloseAll();
      pf.launcher.Start("vuzo");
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
