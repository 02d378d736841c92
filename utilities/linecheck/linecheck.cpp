#include "utilities/linecheck/linecheck.h"

#include <string>
#include <vector>

#include "data/chain.h"
#include "data/race_line.h"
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
  return name == own || name == data::WithRemovalMark(own);
}

}  // namespace

OperationEnd RebuildChain(platform::Platform& pf, UtilityState& st) {
  platform::Screen& s = pf.screen;
  if (!IsOwnHead(pf, st)) {
    ShowNameNotMatched(pf, Utility::Linecheck);
    return OperationEnd::Refused;
  }

  // Every record after the first line is read once, in runs, for the lines
  // of the name; then the links are written from the last line back to the
  // first. Written so, the lines already relinked always form the end of
  // the rebuilt chain, ending in 0: a write that fails part way leaves the
  // head on its old links, never a circle.
  const std::string name = st.IndexBuffer.name;
  std::vector<std::int32_t> chain{st.IndexBuffer.firstLine};
  data::ScanRaceLines(pf.files, chain.front() + 1, [&](std::int64_t record, std::string_view lineName) {
    if (lineName == name) chain.push_back(static_cast<std::int32_t>(record));
    return false;
  });
  std::int32_t next = 0;
  for (auto line = chain.rbegin(); line != chain.rend(); ++line) {
    if (!data::LinkLine(pf.files, st.RaceLineBuffer, *line, next)) break;
    next = *line;
  }

  pf.files.CloseAll();
  s.Color(1, 3);
  s.PrintLineAt(13, 15, "All races verified for correct order ... ");
  s.PrintLineAt(15, 15, "Press any key");
  screenlib::WaitAnyKey(pf);
  return OperationEnd::Completed;
}

int LinecheckMain(platform::Platform& pf, std::string_view commandLine) {
  return RunNameProgram(pf, commandLine, Utility::Linecheck, RebuildChain);
}

}  // namespace utilities
