#include "utilities/pinreset/pinreset.h"

#include <string>

#include "data/chain.h"
#include "data/index.h"
#include "screenlib/keys.h"

namespace utilities {

OperationEnd ResetFirstLine(platform::Platform& pf, UtilityState& st) {
  platform::Screen& s = pf.screen;
  s.Color(31, 1);
  s.PrintLineAt(15, 20, "WORKING...");
  s.Color(7, 0);

  // The oldest line of this greyhound: the lowest record from 2 on whose
  // name is the entry's own. A name merely containing the typed text may be
  // another greyhound's line, and pointing this entry at it would join the
  // two chains.
  const std::string name = st.IndexBuffer.name;
  const std::int64_t oldest = data::ScanRaceLines(
      pf.files, 2, [&](std::int64_t, std::string_view lineName) { return lineName == name; });
  if (oldest != 0) {
    st.IndexBuffer.firstLine = static_cast<std::int32_t>(oldest);
    data::WriteIndexEntry(pf.files, st.IndexBuffer, st.MatchRecord);
    s.PrintAt(14, 12, "New first race has been reset ........                      ");
  } else {
    s.PrintLineAt(13, 15, "Dog not found...");
  }
  pf.files.CloseAll();
  screenlib::WaitAnyKey(pf);
  return OperationEnd::Completed;
}

int PinresetMain(platform::Platform& pf, std::string_view commandLine) {
  return RunNameProgram(pf, commandLine, Utility::Pinreset, ResetFirstLine);
}

}  // namespace utilities
