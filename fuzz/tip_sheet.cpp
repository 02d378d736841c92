// The tip-sheet template, the tip file and the masks through the tip sheet:
// the meeting of 03/15/95 evening loaded from its tip file, one comment
// taken for race 1, and the template "form.txt" copied to "tipsheet" with
// its tokens replaced.
//
// Input: sections (support/fuzz_input.h) 1, the template; 2, the tip file
// (115-byte records); 3, autopick.msk; 4, the comment typed for race 1.
//
// Properties: no crash, hang or sanitizer report; every line of "tipsheet"
// is as long as the template's line it was made from (when no value holds a
// line end).
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/program_run.h"
#include "fuzz/support/vuzo_operation.h"
#include "vuzo/analysis/tip_sheet.h"
#include "vuzo/frame/open_data_files.h"
#include "vuzo/state/vuzo_state.h"

namespace {

// The lines of a text file as LineInput reads them: ended by CR LF or LF,
// the file ended by its first Ctrl-Z.
std::vector<std::string> Lines(std::string_view text) {
  text = text.substr(0, text.find('\x1a'));
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 4);
  // Keys that would end the comment early or stand for another key are left
  // out of it, so that the dialogue always reaches the template.
  std::string comment;
  for (char c : s[3])
    if (static_cast<unsigned char>(c) >= 32 && c != '<' && c != '^' && c != '*' && c != 127) comment += c;
  fuzzing::ProgramRun run(fuzzing::KeyScript("031595E\r1\r" + comment + "\r\rform.txt\r"));
  fuzzing::WriteFolderFile("form.txt", s[0]);
  fuzzing::WriteFolderFile("tipsht/tip03-15.dat", s[1]);
  fuzzing::WriteFolderFile("autopick.msk", s[2]);

  platform::Platform& pf = run.P();
  vuzo::VuzoState st;
  fuzzing::StartUpDefaults(pf, st);
  run.Run([&] {
    // The masks as start-up loads them (no factor.fil: set 1 of zero bytes).
    vuzo::OpenDataFiles(pf, st);
    st.CurrentFactorSet.allowTipsheetComment = "Y";
    vuzo::PrintTipSheet(pf, st);
  });
  pf.files.CloseAll();

  // Names, labels and patterns holding line ends or Ctrl-Z end the sheet's
  // lines elsewhere than the template's: the lengths are compared without
  // them.
  if ((s[1] + s[2]).find_first_of(std::string_view("\r\n\x1a", 3)) != std::string::npos) return 0;
  const platform::Bytes out = fuzzing::ReadFolderFile("tipsheet");
  const std::vector<std::string> form = Lines(s[0]);
  const std::vector<std::string> sheet = Lines(std::string(out.begin(), out.end()));
  for (std::size_t i = 0; i < sheet.size() && i < form.size(); ++i)
    if (sheet[i].size() != form[i].size())
      fuzzing::Fail("line " + std::to_string(i + 1) + " of tipsheet is " + std::to_string(sheet[i].size()) +
                    " long, its template line " + std::to_string(form[i].size()));
  return 0;
}
