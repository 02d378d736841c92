#pragma once
// The race analysis on the scripted console: a factor set, dog.dat and
// dog.idx of a few greyhounds, and the tip files read back byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tip_record.h"
#include "platform/bytes.h"
#include "platform/scripted_console.h"
#include "support/analysis_factors.h"
#include "support/racelines_fixture.h"
#include "vuzo/analysis/race_analysis.h"

namespace analysis_test {

// A race line of `name` with the calls, lengths, time, grade, tag and track
// preference given and the career totals of `totals` (starts, wins, places,
// shows).
inline data::RaceLine RunnerLine(const std::string& name, const std::string& calls,
                                 const std::string& lengths, const std::string& time,
                                 const std::string& grade, const std::string& tag, const std::string& pref,
                                 std::vector<std::int16_t> totals, std::int32_t next) {
  data::RaceLine l = testing_support::Line(name, next);
  l.postToFinish = calls;
  l.lengthWonBy = platform::FitText(lengths, 4);
  l.runningTime = platform::FitText(time, 5);
  l.grade = platform::FitText(grade, 2);
  l.tag = tag;
  l.trackPref = pref;
  l.starts = totals[0], l.wins = totals[1], l.places = totals[2], l.shows = totals[3];
  return l;
}

class AnalysisTest : public racelines_test::RaceLinesTest {
 protected:
  AnalysisTest() { testing_support::SetAnalysisFactors(st.CurrentFactorSet); }

  // ALPHA (2 lines), BRAVO (1) and CHARLIE (2, the newest tagged).
  void ThreeGreyhounds() {
    WriteDat({data::RaceLine{}, RunnerLine("ALPHA", "11111", "-2", "30.20", "A", " ", "I", {9, 2, 1, 0}, 3),
              RunnerLine("ALPHA", "12213", "1", "30.50", "B", " ", "M", {10, 2, 1, 1}, 0),
              RunnerLine("BRAVO", "22344", "3", "30.40", "B", " ", "O", {4, 1, 0, 0}, 0),
              RunnerLine("CHARLIE", "33456", "5", "0", "C", " ", "I", {4, 0, 1, 1}, 6),
              RunnerLine("CHARLIE", "33333", "2", "30.90", "C", "*", "M", {5, 0, 1, 1}, 0)});
    WriteIdx({testing_support::Entry("ALPHA", 2), testing_support::Entry("BRAVO", 4),
              testing_support::Entry("CHARLIE", 5)});
    OpenFiles();
  }

  // The keys of a typed race up to the runners' names: the date (when none
  // is held), race number, grade, course, performance and lines per runner.
  void TypeCard(const std::string& race, const std::string& performance = "e",
                const std::string& lines = "\r") {
    if (st.RacingDate.empty()) Type("031595");
    Type(race + "\r" + "b\r" + "3\r" + performance + "\r" + lines);
  }
  // Posts 1..9 typed (an empty name for each missing), then no correction.
  void TypeRunners(std::vector<std::string> names) {
    names.resize(9);
    for (const std::string& n : names) Type(n + "\r");
    Type("\r");
  }

  testing_support::Outcome Analyse() {
    return run_.Run([&] { vuzo::PerformRaceAnalysis(pf(), st); });
  }

  // The tip file's records as its bytes hold them.
  std::vector<data::TipRecord> TipRecords(const std::string& name = "tipsht/tip03-15.dat") const {
    const platform::Bytes b = ReadFile(name);
    std::vector<data::TipRecord> records;
    for (std::size_t at = 0; at + data::kTipRecordLength <= b.size(); at += data::kTipRecordLength) {
      records.push_back(data::TipRecord::Decode(platform::Bytes(
          b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + data::kTipRecordLength))));
    }
    return records;
  }
};

}  // namespace analysis_test
