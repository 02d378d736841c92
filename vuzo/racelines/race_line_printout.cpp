// Entry E: a greyhound's race lines on the line printer.
#include "vuzo/racelines/race_line_printout.h"

#include <string>
#include <string_view>

#include "data/chain.h"
#include "data/index.h"
#include "data/race_line_format.h"
#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "screenlib/message_box.h"
#include "vuzo/state/codes.h"

namespace vuzo {

namespace {

// The most lines one printout holds.
constexpr int kPrintedLines = 49;

// The printout's heading and the greyhound's name as typed.
std::string AskGreyhoundName(platform::Platform& pf, VuzoState& st) {
  platform::Screen& s = pf.screen;
  s.Clear();
  pf.Locate(1, 1);
  s.ShowCursor(true);
  s.Print("Printing greyhound's race lines");
  pf.PrintAt(2, 1, std::string(79, static_cast<char>(205)));
  pf.PrintAt(3, 10, "Enter Dog's name : ");
  return screenlib::ReadKeyOrText(pf, st.KeyCodeTable);
}

// The walk state holds what the printout walked: slots 1 to 50 at most.
void KeepWalkedSlots(data::RaceLineWalk& w, const data::WalkResult& walk, const data::LineSlots& slots) {
  const int kept = walk.lines < kPrintedLines ? walk.lines : kPrintedLines;
  for (int k = 1; k <= kept; ++k) w.LineRecordNumbers[platform::Slot(k)] = slots[platform::Slot(k)];
  if (walk.lines > kPrintedLines) w.LineRecordNumbers[kPrintedLines + 1] = slots[kPrintedLines + 1];
  if (walk.lines <= kPrintedLines) {
    w.LineCount = static_cast<std::int16_t>(walk.lines);
    w.BaseLineCount = w.LineCount;
  }
}

// One walk prints the first 49 lines and goes on, without printing, to
// the chain's last line, whose totals are the greyhound's current ones.
void PrintChain(platform::Platform& pf, VuzoState& st) {
  data::RaceLineWalk& w = st.Walk;
  data::LineSlots slots{};
  const data::WalkResult walk =
      data::WalkChain(pf.files, st.RaceLineBuffer, w.CurrentFirstLine, slots, data::kMaxLines, [&](int k) {
        if (k <= kPrintedLines) pf.printer.PrintLine(data::PrintedRaceLine(st.RaceLineBuffer, k));
        return true;
      });
  // A chain longer than the walk state: on to its last line for the totals.
  if (walk.end == data::WalkEnd::Full)
    data::FindLastLine(pf.files, st.RaceLineBuffer, st.RaceLineBuffer.nextLine);
  KeepWalkedSlots(w, walk, slots);
  if (walk.lines > 0) {
    data::TakeCareerTotals(w, st.RaceLineBuffer);
  } else {
    // No line of the chain lies in the file.
    w.CareerStarts = w.CareerWins = w.CareerPlaces = w.CareerShows = 0;
  }
}

}  // namespace

void PrintRaceLines(platform::Platform& pf, VuzoState& st) {
  data::RaceLineWalk& w = st.Walk;
  const std::string answer = AskGreyhoundName(pf, st);
  const std::string_view first = std::string_view(answer).substr(0, 1);
  if (first == "~" || first == st.KeyCodeTable.KeyEnter) return;

  if (data::FindGreyhound(pf.files, answer, st.IndexBuffer) == 0) {
    screenlib::ShowMessage(pf, msg::kNotInFiles);
    st.StatusCode = status::kCancelled;
    return;
  }
  w.CurrentFirstLine = st.IndexBuffer.firstLine;
  w.CurrentName = st.IndexBuffer.name;

  // Each printed line is one print statement: a printer that fails is
  // reported by the error handler once per line, and the printout goes on.
  pf.printer.PrintLine(w.CurrentName);
  pf.printer.PrintLine(data::kRaceLinePrintoutHeader);
  PrintChain(pf, st);
  pf.printer.PrintLine(data::CareerTotalsLine(w.CareerStarts, w.CareerWins, w.CareerPlaces, w.CareerShows));
  pf.printer.Print("\f");
}

}  // namespace vuzo
