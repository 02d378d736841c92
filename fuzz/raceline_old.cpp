// "raceline.old" through oldlines: the archive of race lines in
// c:\dadodo, scanned for the typed names, each found greyhound's lines
// printed with its totals.
//
// Input: sections (support/fuzz_input.h) 1, "raceline.old"; 2, the key
// script (the names typed, each ended by Enter).
//
// Properties: no crash, hang or sanitizer report; a printout that ends the
// program ends in a form feed.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/program_run.h"
#include "utilities/oldlines/archived_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 2);
  fuzzing::ProgramRun run(fuzzing::KeyScript(s[1]));
  fuzzing::WriteFolderFile("dadodo/raceline.old", s[0]);
  oldlines::OldlinesState st;
  const fuzzing::RunEnd end = run.Run([&] { oldlines::PrintArchivedLines(run.P(), st); });
  const platform::Bytes printed = fuzzing::ReadFolderFile("printer.txt");
  if (end == fuzzing::RunEnd::Ended && run.EndMessage().empty() &&
      (printed.empty() || printed.back() != '\f'))
    fuzzing::Fail("a printout that ended without its form feed");
  return 0;
}
