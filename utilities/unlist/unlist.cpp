#include "utilities/unlist/unlist.h"

#include <string>

#include "data/chain.h"
#include "data/index.h"
#include "data/race_line.h"
#include "screenlib/keys.h"
#include "utilities/common/utility_screen.h"

namespace utilities {

OperationEnd RemoveGreyhound(platform::Platform& pf, UtilityState& st) {
  platform::Screen& s = pf.screen;
  const std::string name = st.IndexBuffer.name;  // as found, shown twice
  s.Color(11, 4);
  s.PrintAt(14, 12, name + "was located ... press 'Y' to verify deletion ");
  if (screenlib::WaitKey(pf) != "Y") {
    pf.files.CloseAll();
    throw platform::EndProgram{0, ""};
  }

  st.IndexBuffer.name = data::kDeletedNameMark;
  const std::int32_t firstLine = st.IndexBuffer.firstLine;
  // The first line is marked only when the entry names a line of this
  // greyhound: a record 0 or below fails, one past the end would grow
  // dog.dat, and another greyhound's line (a firstLine cross-linked) is not
  // this greyhound's to mark.
  if (data::WriteIndexEntry(pf.files, st.IndexBuffer, st.MatchRecord) &&
      data::LinkInFile(firstLine, data::WholeRecords(pf.files, data::kDogDatFile)) &&
      data::ReadRaceLine(pf.files, st.RaceLineBuffer, firstLine) &&
      data::MayLinkTo(st.RaceLineBuffer, name)) {
    st.RaceLineBuffer.name = data::WithRemovalMark(st.RaceLineBuffer.name);
    data::WriteRaceLine(pf.files, st.RaceLineBuffer, firstLine);
  }
  pf.files.CloseAll();

  // The window again, without its title; the texts in the 0 on 4 it leaves.
  // The second line runs past column 80 and goes on at row 13.
  DrawUtilityWindow(pf, Utility::Unlist);
  s.PrintLineAt(11, 15, name + "has been removed from index ...");
  s.PrintLineAt(12, 15, "race lines can be archived or removed with RACE LINES archiver utility");
  s.PrintLineAt(14, 15, "Press a key");
  screenlib::WaitAnyKey(pf);
  return OperationEnd::Completed;
}

int UnlistMain(platform::Platform& pf, std::string_view commandLine) {
  return RunNameProgram(pf, commandLine, Utility::Unlist, RemoveGreyhound);
}

}  // namespace utilities
