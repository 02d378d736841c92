// A whole run of a utility on the scripted console over fuzzed data files
// and a fuzzed key script: pinfirst, unlist, linecheck, pinreset, patedit or
// safecopy (its archivers stood in for), until the keys run out or the
// program ends.
//
// Input: sections (support/fuzz_input.h) 1, the utility (its first byte,
// modulo 6, in the order above); 2, the key script; 3, dog.dat; 4, dog.idx;
// 5, factor.fil; 6, default.fac; 7, autopick.msk; 8, the command line; 9,
// the system date (fuzzing::SystemDate). An empty section is no file.
//
// Properties: no crash, hang or sanitizer report; afterwards no link of the
// dog files names a record past the end of dog.dat, no chain runs in a
// circle and no line is reached from two index entries that did not before,
// no dog file was cut or left holding part of a record, and autopick.msk
// holds its fifteen masks whole.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "data/auto_pick_mask.h"
#include "fuzz/support/dog_links.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/program_run.h"
#include "utilities/linecheck/linecheck.h"
#include "utilities/patedit/mask_editor.h"
#include "utilities/pinfirst/pinfirst.h"
#include "utilities/pinreset/pinreset.h"
#include "utilities/safecopy/backup.h"
#include "utilities/unlist/unlist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 9);
  fuzzing::ProgramRun run(fuzzing::KeyScript(s[1]), fuzzing::SystemDate(s[8]));
  const char* names[] = {"", "", "dog.dat", "dog.idx", "factor.fil", "default.fac", "autopick.msk"};
  for (std::size_t k = 2; k < std::size(names); ++k)
    if (!s[k].empty()) fuzzing::WriteFolderFile(names[k], s[k]);
  const fuzzing::DogFiles before = fuzzing::ReadDogFiles(fuzzing::FuzzFolder());

  platform::Platform& pf = run.P();
  const int utility = s[0].empty() ? 0 : static_cast<std::uint8_t>(s[0][0]) % 6;
  patedit::PateditState masks;
  safecopy::SafecopyState backup;
  const std::string& commandLine = s[7];
  const fuzzing::RunEnd end = run.Run([&] {
    switch (utility) {
      case 0: utilities::PinfirstMain(pf, commandLine); break;
      case 1: utilities::UnlistMain(pf, commandLine); break;
      case 2: utilities::LinecheckMain(pf, commandLine); break;
      case 3: utilities::PinresetMain(pf, commandLine); break;
      case 4: patedit::EditPickMasks(pf, masks); break;
      default: safecopy::BackUpDataFiles(pf, backup, commandLine); break;
    }
  });
  pf.files.CloseAll();
  fuzzing::CheckNoNewLinkFaults(before, fuzzing::ReadDogFiles(fuzzing::FuzzFolder(), &before));
  if (utility == 4 && end == fuzzing::RunEnd::Started) {
    const std::size_t length = fuzzing::ReadFolderFile("autopick.msk").size();
    const std::size_t fifteen = static_cast<std::size_t>(data::kMaxMasks) * data::kAutoPickMaskLength;
    if (length < fifteen || (length != s[6].size() && length != fifteen))
      fuzzing::Fail("autopick.msk holds " + std::to_string(length) + " bytes after the masks were saved");
  }
  return 0;
}
