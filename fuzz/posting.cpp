// Tip files and "results.fil" through results posting: the meeting's tip
// file read for its races and marked posted, each finisher looked up in the
// index, its chain followed to its last line and a posted line appended, and
// the race appended to the results log.
//
// Input: sections (support/fuzz_input.h) 1, the key script (from the racing
// date on); 2, the tip file of 03/15 evening; 3, "tipsht/results.fil"; 4,
// dog.dat; 5, dog.idx; 6, the system date (fuzzing::SystemDate). An empty
// section is no file.
//
// Properties: no crash, hang or sanitizer report; afterwards no link of the
// dog files names a record past the end of dog.dat, no chain runs in a
// circle and no line is reached from two index entries that did not before,
// and neither the dog files nor the tip file nor the results log was cut or
// left holding part of a record.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "data/result_record.h"
#include "data/tip_record.h"
#include "fuzz/support/dog_links.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/program_run.h"
#include "fuzz/support/vuzo_operation.h"
#include "vuzo/analysis/results_posting.h"
#include "vuzo/state/vuzo_state.h"

namespace {

// A file that was written is whole records and no shorter than it was.
void CheckRecords(const std::string& name, std::size_t before, int length) {
  const std::size_t after = fuzzing::ReadFolderFile(name).size();
  if (after < before) fuzzing::Fail(name + " has lost bytes");
  if (after != before && after % static_cast<std::size_t>(length) != 0)
    fuzzing::Fail(name + " was written and now ends in part of a record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 6);
  fuzzing::ProgramRun run(fuzzing::KeyScript(s[0]), fuzzing::SystemDate(s[5]));
  const char* names[] = {"", "tipsht/tip03-15.dat", "tipsht/results.fil", "dog.dat", "dog.idx"};
  for (std::size_t k = 1; k < std::size(names); ++k)
    if (!s[k].empty()) fuzzing::WriteFolderFile(names[k], s[k]);
  const fuzzing::DogFiles before = fuzzing::ReadDogFiles(fuzzing::FuzzFolder());

  platform::Platform& pf = run.P();
  vuzo::VuzoState st;
  fuzzing::StartUpDefaults(pf, st);
  run.Run([&] {
    fuzzing::OpenDogFiles(pf);
    vuzo::PostRaceResults(pf, st);
  });
  pf.files.CloseAll();
  fuzzing::CheckNoNewLinkFaults(before, fuzzing::ReadDogFiles(fuzzing::FuzzFolder(), &before));
  CheckRecords(names[1], s[1].size(), data::kTipRecordLength);
  CheckRecords(names[2], s[2].size(), data::kResultRecordLength);
  return 0;
}
