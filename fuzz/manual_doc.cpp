// "manual.doc" through manview: the manual's 80-byte records paged with the
// keys of a fuzzed key script.
//
// Input: sections (support/fuzz_input.h) 1, "manual.doc"; 2, the key script.
//
// Properties: no crash, hang or sanitizer report; the row under the page is
// always the keys line, and the page never begins before record 1.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/program_run.h"
#include "platform/text.h"
#include "utilities/manview/manual_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 2);
  fuzzing::ProgramRun run(fuzzing::KeyScript(s[1]));
  fuzzing::WriteFolderFile("manual.doc", s[0]);
  manview::ManviewState st;
  run.Run([&] { manview::ViewManual(run.P(), st); });
  if (st.FirstLine < 1) fuzzing::Fail("page begins at record " + std::to_string(st.FirstLine));
  if (platform::TrimRight(platform::RowText(run.P().screen, 25)) !=
      "           Use [PgUp] - [PgDn] - [Uparrow] - [Dnarrow] - [ESC]=Exit")
    fuzzing::Fail("the keys line is gone from row 25");
  return 0;
}
