// "SETUP.TXT" through the race analysis: the races of the racing date taken
// from the card file one after another ("ALL"), each runner looked up in the
// index, its lines listed, chosen, scored, the race ranked and written to
// the tip file.
//
// Input: sections (support/fuzz_input.h) 1, "SETUP.TXT"; 2, the keys after
// the racing date 03/15/95 and "ALL" (the answers of each race); 3, dog.dat;
// 4, dog.idx.
//
// Properties: no crash, hang or sanitizer report; the analysis ends by
// leaving it, by the keys running out or through the error handler.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/program_run.h"
#include "fuzz/support/vuzo_operation.h"
#include "vuzo/analysis/race_analysis.h"
#include "vuzo/state/vuzo_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> s = fuzzing::Sections(data, size, 4);
  std::vector<std::string> keys = fuzzing::KeyScript("031595ALL\r");
  for (std::string& k : fuzzing::KeyScript(s[1])) keys.push_back(std::move(k));
  fuzzing::ProgramRun run(keys);
  fuzzing::WriteFolderFile("SETUP.TXT", s[0]);
  fuzzing::WriteFolderFile("dog.dat", s[2]);
  fuzzing::WriteFolderFile("dog.idx", s[3]);

  platform::Platform& pf = run.P();
  vuzo::VuzoState st;
  fuzzing::StartUpDefaults(pf, st);
  st.CurrentFactorSet.earlySpeedFactor = 2;
  st.CurrentFactorSet.lateSpeedFactor = 1;
  st.CurrentFactorSet.attitudeFactor = 10;
  st.CurrentFactorSet.propensityFactor = 5;
  st.CurrentFactorSet.speedFactor = 0.1f;
  st.CurrentFactorSet.gradeFactor = {10, 8, 6, 4, 2, 1};
  st.CurrentFactorSet.showCalculatedTotals = "N";
  run.Run([&] {
    fuzzing::OpenDogFiles(pf);
    vuzo::PerformRaceAnalysis(pf, st);
  });
  return 0;
}
