// A whole run of vuzo on the scripted console over fuzzed data files and a
// fuzzed key script: the main menu and every entry (race lines entered,
// added, corrected, shown and printed, the names list, the factoring screen
// and its editor, the data-path selection, the analysis, the tip sheet,
// results posting), until the keys run out or the program ends.
//
// Input: sections (support/fuzz_input.h) 1, the key script; 2, dog.dat; 3,
// dog.idx; 4, factor.fil; 5, default.fac; 6, autopick.msk; 7, "form.txt" (a
// tip-sheet template to name); 8, "SETUP.TXT"; 9, the command line; 10, the
// system date (fuzzing::SystemDate). An empty section is no file.
//
// Properties: no crash, hang or sanitizer report, no failure that escapes
// the program's handler; and afterwards no link of the dog files names a
// record past the end of dog.dat, no chain runs in a circle and no line is
// reached from two index entries that did not before, and no dog file was
// cut or left holding part of a record.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/support/dog_links.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/program_run.h"
#include "vuzo/frame/start_up.h"
#include "vuzo/state/vuzo_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 10);
  fuzzing::ProgramRun run(fuzzing::KeyScript(s[0]), fuzzing::SystemDate(s[9]));
  const char* names[] = {"",         "dog.dat",  "dog.idx", "factor.fil", "default.fac", "autopick.msk",
                         "form.txt", "SETUP.TXT"};
  for (std::size_t k = 1; k < std::size(names); ++k)
    if (!s[k].empty()) fuzzing::WriteFolderFile(names[k], s[k]);
  const fuzzing::DogFiles before = fuzzing::ReadDogFiles(fuzzing::FuzzFolder());

  vuzo::VuzoState st;
  run.Run([&] { vuzo::StartUp(run.P(), st, s[8]); });
  run.P().files.CloseAll();
  fuzzing::CheckNoNewLinkFaults(before, fuzzing::ReadDogFiles(fuzzing::FuzzFolder(), &before));
  return 0;
}
