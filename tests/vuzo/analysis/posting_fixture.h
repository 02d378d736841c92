#pragma once
// Tip files for the tests of the tip sheet and of results posting, written
// record by record as the analysis writes them, and vuzo on a scripted run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tip_record.h"
#include "platform/bytes.h"
#include "platform/text.h"
#include "support/dog_files.h"
#include "support/scripted_run.h"
#include "support/vuzo_run.h"

namespace posting_test {

// One runner of an analysed race as its tip record.
inline data::TipRecord Tip(int race, int standing, int post, const std::string& name,
                           const std::string& course = "5", const std::string& grade = "b",
                           const std::string& performance = "E") {
  data::TipRecord t;
  t.raceNumber = static_cast<std::int16_t>(race);
  t.analysisDate = "03-15-199";
  t.grade = grade;
  t.post = static_cast<std::int16_t>(post);
  t.standing = static_cast<std::int16_t>(standing);
  t.name = platform::FitText(name, 15);
  t.total = standing * 10.0;
  t.course = course;
  t.performance = performance;
  return t;
}

// Text lines joined, each followed by CR LF.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\r\n";
  return all;
}

inline platform::Bytes Bytes(const std::string& s) { return platform::Bytes(s.begin(), s.end()); }
inline std::string Text(const platform::Bytes& b) { return std::string(b.begin(), b.end()); }

// vuzo on a scripted run, with the tip files of its folder.
class VuzoRun : public testing_support::Vuzo {
 public:
  using testing_support::Vuzo::Vuzo;
  // The tip file of a racing date's month and day, "dat" or "MAT".
  void WriteTipFile(const std::string& monthDay, const std::vector<data::TipRecord>& records,
                    const std::string& extension = "dat") {
    run.WriteFile("tipsht/tip" + monthDay + "." + extension, testing_support::Concat(records));
  }
};

class VuzoRunTest : public ::testing::Test, public VuzoRun {};

}  // namespace posting_test
