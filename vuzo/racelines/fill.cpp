/*
 * Turns the entry items and the walk state into a record in RaceLineBuffer, and reports through
 * StatusCode whether a typed name is already in the index; neither routine writes to a data file.
 */
#include "vuzo/racelines/fill.h"

#include "data/index.h"
#include "data/race_line_items.h"
#include "data/walk_state.h"
#include "platform/text.h"
#include "vuzo/state/codes.h"

namespace vuzo {

bool FillRaceLine(platform::Platform& pf, VuzoState& st) {
  auto kennel = data::KennelNumberOf(st.EntryField[data::item::kKennelNumber]);
  // Tested before the buffer is touched, so a refused number leaves RaceLineBuffer unchanged.
  if (!kennel) {
    pf.errors.Raise(platform::err::kOverflow);
    return false;
  }
  data::RaceLine& line = st.RaceLineBuffer;
  line.name = platform::FitText(st.Walk.CurrentName, 18);
  line.year = platform::FitText(st.CurrentYear, 2);
  data::StoreItemTexts(st.EntryField, line);
  line.kennelNumber = *kennel;
  data::PutCareerTotals(st.Walk, line);
  line.nextLine = 0;
  return true;
}

void CheckNameInIndex(platform::Platform& pf, VuzoState& st) {
  std::string& name = st.EntryField[data::item::kName];
  name = platform::UpperCase(name);
  // The match is on any part of a name: "ACE" is found in "PEACEFUL". IndexBuffer is overwritten
  // either way.
  const bool found = data::FindGreyhound(pf.files, name, st.IndexBuffer) != 0;
  st.StatusCode = found ? status::kCancelled : status::kNone;
}

}  // namespace vuzo
