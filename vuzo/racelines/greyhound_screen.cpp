// The greyhound screen: its layout, the choice of a greyhound and the
// display of its race lines, which also fills the walk state.
#include "vuzo/racelines/greyhound_screen.h"

#include <string>

#include "data/chain.h"
#include "data/index.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "screenlib/message_box.h"
#include "vuzo/racelines/entry_items.h"
#include "vuzo/state/codes.h"

namespace vuzo {

namespace {

const std::string kDoubleLine(80, static_cast<char>(205));

// Entry i is printed on row 3 + i, so the order must keep step with ItemPlace, which puts item n
// on row n + 2: item 10 is entry 9, on row 12. Items 11 to 13 share the rows of items 6 to 8.
const char* const kItemLabels[] = {
    " 1)       Racing Name : ",
    " 2)     Kennel Number : ",
    " 3)      Date of Race : ",
    " 4)       Race Number : ",
    " 5)    Post to Finish : ",
    " 6)     Length Won By :                      11) Course      : ",
    " 7)      Running Time :                      12) Performance : ",
    " 8)    Grade of Races :                      13) Comments",
    " 9)      Betting Odds : ",
    "10) Track Pref. I,M,O : ",
};

}  // namespace

// One race line in the display's columns, ending the line. The stored fields
// go out as glyphs: the bell, tab, line feed and carriage return bytes that
// old files may hold would move the cursor, so they show as blanks.
void PrintRaceLine(platform::Screen& s, const data::RaceLine& line, int number, RaceLineLayout layout) {
  s.PrintGlyphs(line.raceDate);
  s.Tab(12);
  s.PrintGlyphs(line.performance);
  s.Tab(15);
  s.PrintGlyphs(line.raceNumber);
  s.Tab(20);
  s.PrintGlyphs(line.course);
  s.Tab(26);
  if (layout.callsSideBySide) {
    s.PrintGlyphs(line.postToFinish);
  } else {
    // Five calls become nine characters, "12345" to "1 2 3 4 5". From column 26 they end at 34,
    // short of the next field at 37.
    std::string calls;
    for (std::size_t i = 0; i < line.postToFinish.size(); ++i) {
      if (i > 0) calls += ' ';
      calls += line.postToFinish[i];
    }
    s.PrintGlyphs(calls);
  }
  s.Tab(37);
  s.PrintGlyphs(line.lengthWonBy);
  s.Tab(43);
  s.Print(platform::FormatPicture("##.##", platform::NumericValue(line.runningTime)));
  s.Tab(51);
  s.PrintGlyphs(line.grade);
  s.Tab(56);
  s.PrintGlyphs(line.trackPref);
  s.Tab(59);
  // Only 15 of the 22 stored characters are shown, in columns 59 to 73, with the tag at 74. A full
  // comment would reach column 80 and run into the line number at 78.
  s.PrintGlyphs(std::string_view(line.comments).substr(0, 15));
  s.PrintGlyphs(line.tag);
  s.Tab(78);
  s.Print(layout.plainLineNumber ? platform::FormatInteger(number)
                                 : platform::FormatPicture("###", static_cast<double>(number)));
  s.NewLine();
}

void DrawGreyhoundScreen(platform::Platform& pf, VuzoState& st) {
  platform::Screen& s = pf.screen;
  s.Color(3, 1);
  s.Clear();
  pf.PrintLineAt(1, 1,
                 (st.AddLinesMode == kAddLinesMode ? " Greyhound ADDTO SCREEN   Current Year "
                                                   : " Greyhound INPUT SCREEN   Current Year ") +
                     st.CurrentYear);
  s.Color(14, 1);
  pf.PrintAt(2, 1, kDoubleLine);
  s.Color(9, 1);
  for (int i = 0; i < 10; ++i) {
    pf.PrintLineAt(3 + i, 2, kItemLabels[i]);
  }
  s.Color(12, 1);
  pf.PrintLineAt(3, 50, " 14)    15)     16)     17)");
  pf.PrintLineAt(4, 50, "Starts  Wins   Place   Shows");
  s.Color(14, 1);
  pf.PrintAt(13, 1, kDoubleLine);
}

// Sets StatusCode only when it cancels; after a successful choice the earlier value stands, so a
// caller that tests it must clear it first.
void SelectGreyhound(platform::Platform& pf, VuzoState& st) {
  const ScreenPlace at = ItemPlace(data::item::kName);
  pf.Locate(at.row, at.col);
  pf.screen.ShowCursor(true);
  const std::string answer = screenlib::ReadKeyOrText(pf, st.KeyCodeTable);
  // Caught before the lookup, which would otherwise search the names for the key's own character.
  if (answer == st.KeyCodeTable.KeyEsc || answer == st.KeyCodeTable.KeyEnter) {
    st.StatusCode = status::kCancelled;
    return;
  }
  if (data::FindGreyhound(pf.files, answer, st.IndexBuffer) == 0) {
    screenlib::ShowMessage(pf, msg::kNotInFiles);
    st.StatusCode = status::kCancelled;
    return;
  }
  // Both values come from the index entry, not from the answer, which may be just part of a name.
  // The walk compares each line with this full 18-character name.
  st.Walk.CurrentFirstLine = st.IndexBuffer.firstLine;
  st.Walk.CurrentName = st.IndexBuffer.name;
  ShowRaceLines(pf, st);
}

// CurrentFirstLine and CurrentName must be set before the call; the rest of the walk state filled
// here is derived from them and the chain.
void ShowRaceLines(platform::Platform& pf, VuzoState& st) {
  platform::Screen& s = pf.screen;
  data::RaceLineWalk& w = st.Walk;
  pf.Locate(14, 1);
  s.Color(10, 1);
  s.PrintLine(kRaceLineHeader);
  // Confines the listing to rows 15 to 22, so a long chain scrolls there without moving the items
  // or the heading. It has to be reset before the totals and name are printed higher up.
  s.SetTextArea(15, 22);
  s.Color(7, 1);

  // Zero means not found yet: the visitor takes the first nonzero number and then keeps it, so
  // lines holding 0, 12 and 15 give 12.
  w.CurrentKennelNumber = 0;
  const data::WalkResult walk = data::WalkChain(pf.files, st.RaceLineBuffer, w.CurrentFirstLine,
                                                w.LineRecordNumbers, data::kMaxLines, [&](int k) {
                                                  const data::RaceLine& line = st.RaceLineBuffer;
                                                  const bool ours = line.name == w.CurrentName;
                                                  if (ours) PrintRaceLine(s, line, k);
                                                  if (w.CurrentKennelNumber == 0)
                                                    w.CurrentKennelNumber = line.kennelNumber;
                                                  // False at a line under another name stops the walk
                                                  // there. That line is not listed, but it is counted
                                                  // in LineCount and stays in the buffer.
                                                  return ours;
                                                });
  w.LineCount = static_cast<std::int16_t>(walk.lines);
  w.BaseLineCount = w.LineCount;
  // RaceLineBuffer still holds the last line walked, so these steps must run before anything else
  // reads into it. With no line read it holds some earlier record, hence the tests on walk.lines.
  w.LastLineForeign = walk.lines > 0 && !data::MayLinkTo(st.RaceLineBuffer, w.CurrentName);
  if (walk.lines > 0) {
    st.DefaultTrackPref = st.RaceLineBuffer.trackPref;
    data::TakeCareerTotals(w, st.RaceLineBuffer);
  } else {
    // No line of the chain lies in the file.
    st.DefaultTrackPref.assign(1, ' ');
    // Cleared so that the totals of the greyhound shown before do not carry over.
    w.CareerStarts = w.CareerWins = w.CareerPlaces = w.CareerShows = 0;
  }

  s.ResetTextArea();
  s.SetForeground(14);
  PrintCareerTotals(pf, st);
  // The name is stored text and may hold control bytes, so it goes out as glyphs; the kennel
  // number is formatted from an integer and needs no such care.
  PrintStoredItem(pf, data::item::kName, w.CurrentName);
  PrintItem(pf, 2, platform::FormatInteger(w.CurrentKennelNumber));
  w.TotalsKnown = 1;
}

}  // namespace vuzo
