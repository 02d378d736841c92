/*
 * Repeats one cycle until an empty name is entered: draw the screen, read a name, search the
 * index, run the program's operation on a match. Prompt positions and colours come from ScreenOf,
 * and the search result reaches the operation through UtilityState. The files must be open before
 * the loop starts.
 */
#include "utilities/common/name_search.h"

#include "data/index.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "utilities/common/utility_files.h"

namespace utilities {

SearchOutcome FindGreyhoundInIndex(platform::Platform& pf, UtilityState& st, Utility which) {
  const UtilityScreen& v = ScreenOf(which);
  platform::Screen& s = pf.screen;
  s.Color(v.promptColours.fg, v.promptColours.bg);
  s.PrintAt(v.promptRow, v.promptCol, v.prompt);
  st.SearchText = platform::UpperCase(pf.keyboard.LineInput());
  if (st.SearchText.empty()) return SearchOutcome::Empty;
  st.MatchRecord = data::FindGreyhound(pf.files, st.SearchText, st.IndexBuffer);
  // Record numbers start at 1, so 0 can stand for no match.
  if (st.MatchRecord != 0) return SearchOutcome::Found;
  ShowNameNotMatched(pf, which);
  return SearchOutcome::NotFound;
}

void ShowNameNotMatched(platform::Platform& pf, Utility which) {
  const UtilityScreen& v = ScreenOf(which);
  pf.screen.PrintLineAt(v.notFoundRow, v.notFoundCol, "Name was not matched .... re-enter ");
  screenlib::WaitAnyKey(pf);
}

void RunNameLoop(platform::Platform& pf, UtilityState& st, Utility which, const Operation& operation) {
  for (;;) {
    DrawUtilityScreen(pf, which);
    switch (FindGreyhoundInIndex(pf, st, which)) {
      case SearchOutcome::Empty: StartVuzo(pf); return;
      // This break leaves only the switch, so the loop draws the screen again.
      case SearchOutcome::NotFound: break;
      case SearchOutcome::Found:
        if (operation(pf, st) == OperationEnd::Completed) OpenUtilityFiles(pf, st);
        break;
    }
  }
}

int RunNameProgram(platform::Platform& pf, std::string_view commandLine, Utility which,
                   const Operation& operation) {
  UtilityState st;
  // Must precede OpenUtilityFiles, which loads the set that this number names.
  st.CurrentSetNumber = ReadStartingSet(pf, commandLine);
  OpenUtilityFiles(pf, st);
  RunNameLoop(pf, st, which, operation);
  return 0;
}

}  // namespace utilities
