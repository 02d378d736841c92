#include "vuzo/racelines/fill.h"

#include "data/index.h"
#include "data/walk_state.h"
#include "platform/text.h"

namespace vuzo {

bool FillRaceLine(platform::Platform& pf, VuzoState& st) {
  auto kennel = platform::ToInt16(platform::NumericValue(st.EntryField[2]));
  if (!kennel) {
    pf.errors.Raise(platform::err::kOverflow);
    return false;
  }
  data::RaceLine& line = st.RaceLineBuffer;
  const auto& item = st.EntryField;
  line.name = platform::FitText(st.Walk.CurrentName, 18);
  line.year = platform::FitText(st.CurrentYear, 2);
  line.raceDate = platform::FitText(item[3], 9);
  line.raceNumber = platform::FitText(item[4], 2);
  line.postToFinish = platform::FitText(item[5], 5);
  line.lengthWonBy = platform::FitText(item[6], 4);
  line.runningTime = platform::FitText(item[7], 5);
  line.grade = platform::FitText(item[8], 2);
  line.odds = platform::FitText(item[9], 5);
  line.trackPref = platform::FitText(item[10], 1);
  line.course = platform::FitText(item[11], 1);
  line.performance = platform::FitText(item[12], 1);
  line.comments = platform::FitText(item[13], 22);
  line.tag = platform::FitText(item[20], 1);
  line.kennelNumber = *kennel;
  data::PutCareerTotals(st.Walk, line);
  line.nextLine = 0;
  return true;
}

void CheckNameInIndex(platform::Platform& pf, VuzoState& st) {
  st.EntryField[1] = platform::UpperCase(st.EntryField[1]);
  st.StatusCode = data::FindGreyhound(pf.files, st.EntryField[1], st.IndexBuffer) != 0 ? -1 : 0;
}

}  // namespace vuzo
