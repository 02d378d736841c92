#include "utilities/pinfirst/pinfirst.h"

#include <optional>
#include <string>
#include <unordered_set>

#include "data/chain.h"
#include "data/index.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "utilities/common/utility_files.h"

namespace utilities {
namespace {

// The listing, its questions and the closing message use rows 3 to 24.
constexpr int kAreaTop = 3;
constexpr int kAreaBottom = 24;
constexpr int kLastListRow = 22;
constexpr int kQuestionRow = 23;
constexpr int kColumnWidth = 40;

const char kPageQuestion[] = "There are more... Select one of these Y/N  : ";
const char kNumberQuestion[] = "Enter number of race to use as first : ";
const char kDone[] = "New first race has been set ..........                      ";

std::string Ask(platform::Platform& pf, const char* question) {
  pf.screen.PrintAt(kQuestionRow, 1, question);
  return pf.keyboard.LineInput();
}

// One entry of the listing, 30 characters: the record number, then the
// line's date, calls, time and grade.
void ShowLine(platform::Screen& s, int row, int col, std::int32_t record, const data::RaceLine& line) {
  s.Locate(row, col);
  s.Color(12, 0);
  s.Print(platform::FormatPicture("##### ", static_cast<double>(record)));
  s.Color(7, 0);
  s.PrintLine(line.raceDate + " " + line.postToFinish + " " + line.runningTime + " " + line.grade);
}

// Lists the chain from `firstLine` in its linked order, 40 lines to a page
// (two columns of 20 on rows 3 to 22), asking before each further page. A
// link outside records 2 to the last, or to a line already listed, ends the
// listing at the line that holds it. Returns the record numbers listed that
// may become the first line: the greyhound's own lines and its deleted ones
// up to the first line of another greyhound that a cross-linked chain runs
// into, none from there on.
std::unordered_set<std::int32_t> ListChain(platform::Platform& pf, UtilityState& st, std::int32_t firstLine) {
  platform::Screen& s = pf.screen;
  std::unordered_set<std::int32_t> listed;
  int row = kAreaTop;
  int col = 1;
  data::ChainOwner owner(st.IndexBuffer.name);
  data::FollowChain(pf.files, st.RaceLineBuffer, firstLine, [&](std::int32_t record, bool linksOn) {
    if (owner.Owns(st.RaceLineBuffer)) listed.insert(record);
    ShowLine(s, row, col, record, st.RaceLineBuffer);
    if (++row > kLastListRow) {
      row = kAreaTop;
      col += kColumnWidth;
    }
    if (col > platform::kCols && linksOn) {
      if (platform::Contains("Yy", Ask(pf, kPageQuestion))) return false;
      s.Clear();
      row = kAreaTop;
      col = 1;
    }
    return true;
  });
  return listed;
}

}  // namespace

OperationEnd SetNewFirstLine(platform::Platform& pf, UtilityState& st) {
  platform::Screen& s = pf.screen;
  const std::int32_t oldFirstLine = st.IndexBuffer.firstLine;
  // The clear uses the colours in force, as the PC's does.
  s.SetTextArea(kAreaTop, kAreaBottom);
  s.Clear();
  const std::unordered_set<std::int32_t> listed = ListChain(pf, st, oldFirstLine);

  // Only a line of this greyhound in this listing can become the first line:
  // another greyhound's line, record 1 or a record past the end would
  // cross-link or break the chain.
  std::int32_t newFirstLine = 0;
  for (;;) {
    const double value = platform::NumericValue(Ask(pf, kNumberQuestion));
    if (value == 0) {
      pf.Beep();
      StartVuzo(pf);
      return OperationEnd::Completed;
    }
    const std::optional<std::int32_t> n = platform::ToInt32(platform::RoundHalfEven(value));
    if (n && listed.count(*n)) {
      newFirstLine = *n;
      break;
    }
    pf.Beep();
    // The refused answer is blanked before the question is asked again.
    s.PrintAt(kQuestionRow, 1, std::string(platform::kCols, ' '));
  }

  // The index entry first, then the chosen line's note of the first line it
  // replaced; nothing else of the line changes.
  st.IndexBuffer.firstLine = newFirstLine;
  if (data::WriteIndexEntry(pf.files, st.IndexBuffer, st.MatchRecord) &&
      data::ReadRaceLine(pf.files, st.RaceLineBuffer, newFirstLine)) {
    st.RaceLineBuffer.priorFirstLine = oldFirstLine;
    data::WriteRaceLine(pf.files, st.RaceLineBuffer, newFirstLine);
  }
  // No line end: the text area must not scroll.
  s.PrintAt(kAreaBottom, 1, kDone);
  pf.files.CloseAll();
  screenlib::WaitAnyKey(pf);
  return OperationEnd::Completed;
}

int PinfirstMain(platform::Platform& pf, std::string_view commandLine) {
  return RunNameProgram(pf, commandLine, Utility::Pinfirst, SetNewFirstLine);
}

}  // namespace utilities
