#include "utilities/linecheck/linecheck.h"

#include <string>

#include "data/chain.h"
#include "screenlib/keys.h"

namespace utilities {
namespace {

// A head the chain can be rebuilt from: a line of this greyhound, its name
// the index name, or the index name but for the removal mark in its 18th
// place. Any other head is another greyhound's line (relinking it would cut
// that greyhound's chain) or no line at all.
bool IsOwnHead(platform::Platform& pf, UtilityState& st) {
  const std::int32_t head = st.IndexBuffer.firstLine;
  if (!data::LinkInFile(head, data::WholeRecords(pf.files, data::kDogDatFile))) return false;
  if (!data::ReadRaceLine(pf.files, st.RaceLineBuffer, head)) return false;
  const std::string& own = st.IndexBuffer.name;
  const std::string& name = st.RaceLineBuffer.name;
  return name == own || (name.compare(0, 17, own, 0, 17) == 0 && name[17] == '*');
}

}  // namespace

OperationEnd RebuildChain(platform::Platform& pf, UtilityState& st) {
  platform::Screen& s = pf.screen;
  if (!IsOwnHead(pf, st)) {
    ShowNameNotMatched(pf, Utility::Linecheck);
    return OperationEnd::Refused;
  }

  // Every record after the first line is read once, in runs; each line of
  // the name is linked behind the one before it.
  const std::string name = st.IndexBuffer.name;
  std::int32_t previous = st.IndexBuffer.firstLine;
  bool ok = true;
  data::ScanRaceLines(pf.files, previous + 1, [&](std::int64_t record, std::string_view lineName) {
    if (lineName != name) return false;
    const auto r = static_cast<std::int32_t>(record);
    ok = data::LinkLine(pf.files, st.RaceLineBuffer, previous, r);
    previous = r;
    return !ok;
  });
  if (ok) data::LinkLine(pf.files, st.RaceLineBuffer, previous, 0);

  pf.files.CloseAll();
  s.Color(1, 3);
  s.Locate(13, 15);
  s.PrintLine("All races verified for correct order ... ");
  s.Locate(15, 15);
  s.PrintLine("Press any key");
  screenlib::WaitAnyKey(pf);
  return OperationEnd::Completed;
}

int LinecheckMain(platform::Platform& pf, std::string_view commandLine) {
  return RunNameProgram(pf, commandLine, Utility::Linecheck, RebuildChain);
}

}  // namespace utilities
