#include "vuzo/analysis/write_race_results.h"

#include <string>

#include "data/career_totals.h"
#include "data/chain.h"
#include "data/data_files.h"
#include "data/index.h"
#include "data/result_record.h"
#include "data/tip_record.h"
#include "data/walk_state.h"
#include "platform/bytes.h"

namespace vuzo {
namespace {

// A tip name of blanks or zero bytes only (a place without a runner, a
// scratched runner) names no greyhound; the lookup would take it for part
// of the first short name in the index.
bool NamesAGreyhound(std::string_view name) {
  return name.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos;
}

// Step 1: every record of the race marked posted, each rewritten whole
// through TipBuffer, before anything else is written.
bool MarkRacePosted(platform::FileTable& files, VuzoState& st, std::int16_t race, std::int64_t tipRecords) {
  for (std::int64_t r = 1; r <= tipRecords; ++r) {
    if (!ReadAnsweredTipRecord(files, r, st.TipBuffer)) return false;
    if (st.TipBuffer.raceNumber != race) continue;
    st.TipBuffer.posted = "Y";
    if (!files.Put(kAnsweredTipFile, r, st.TipBuffer.Encode())) return false;
  }
  return true;
}

}  // namespace

bool MakePostedLine(data::RaceLine& line, std::string_view indexName, const RaceResults& results, int place,
                    std::string_view racingDate, std::string_view raceGrade) {
  line.name = indexName;
  line.raceDate = platform::FitText(std::string(racingDate) + " ", 9);
  line.raceNumber = platform::FitText(std::to_string(results.PostRaceNumber), 2);
  line.postToFinish = results.FinCalls[place];
  line.runningTime = results.FinTime[place];
  line.lengthWonBy = results.FinLwb[place].substr(0, 4);
  line.grade = platform::FitText(std::string(raceGrade) + " ", 2);
  line.odds = results.FinOdds[place];
  data::CareerTotals totals = data::TotalsOf(line);
  if (!data::CountUpTotals(totals, line.postToFinish)) return false;
  data::PutTotals(line, totals);
  line.tag = " ";
  if (line.trackPref != "I" && line.trackPref != "M" && line.trackPref != "O") line.trackPref = "I";
  line.course = results.PostCourse;
  line.performance = results.PostPerformance;
  line.comments = results.FinComment[place];
  line.nextLine = 0;
  return true;
}

bool WriteRaceResults(platform::Platform& pf, VuzoState& st, const RaceResults& results,
                      std::int64_t tipRecords) {
  platform::FileTable& files = pf.files;
  if (!MarkRacePosted(files, st, results.PostRaceNumber, tipRecords)) return false;
  if (!data::ReopenDogDat(files, st.DataPathPrefix) || !data::ReopenDogIdx(files, st.DataPathPrefix))
    return false;
  pf.screen.Color(14, 0);

  data::ResultRecord log;
  data::RaceLineWalk& w = st.Walk;
  for (int p = 1; p <= results.FinisherCount; ++p) {
    pf.Locate(20, 10);
    pf.screen.PrintLine("Posting race to " + results.FinName[p] + " race lines ");
    // A finisher not in the index, whose chain cannot be reached, or whose
    // chain ends in another greyhound's line (a cross-linked dog.dat: that
    // line is never linked to) gets no line.
    if (!NamesAGreyhound(results.FinName[p])) continue;
    if (data::FindGreyhound(files, results.FinName[p], st.IndexBuffer) == 0) continue;
    const std::int32_t last = data::FindLastLine(files, st.RaceLineBuffer, st.IndexBuffer.firstLine);
    if (last == 0 || !data::MayLinkTo(st.RaceLineBuffer, st.IndexBuffer.name)) continue;
    w.CurrentKennelNumber = st.RaceLineBuffer.kennelNumber;
    data::TakeCareerTotals(w, st.RaceLineBuffer);

    data::RaceLine line = st.RaceLineBuffer;
    if (!MakePostedLine(line, st.IndexBuffer.name, results, p, st.RacingDate, st.RaceGrade)) {
      pf.errors.Raise(platform::err::kOverflow);
      return false;
    }
    const data::Appended appended = data::AppendToChain(files, line, last, st.RaceLineBuffer);
    if (appended.record == 0 || !appended.linked) return false;
    st.RaceLineBuffer = line;
    log.finisherName[p] = line.name;
    log.raceDate = platform::FitText(std::string(st.RacingDate) + " ", 9);
    log.grade = line.grade;
  }
  w.CurrentKennelNumber = 0;

  log.quinellaPays = platform::CurrencyOf(results.quinellaPays);
  log.trifectaPays = platform::CurrencyOf(results.trifectaPays);
  log.winPays = platform::CurrencyOf(results.winPays);
  for (std::size_t k = 0; k < log.placePays.size(); ++k)
    log.placePays[k] = platform::CurrencyOf(results.placePays[k]);
  for (std::size_t k = 0; k < log.showPays.size(); ++k)
    log.showPays[k] = platform::CurrencyOf(results.showPays[k]);
  log.finishOrder = results.PostFinishOrder.substr(0, 5);

  platform::OwnedFile logFile(files, kResultsLogFile);
  if (!files.OpenRandom(kResultsLogFile, st.DataPathPrefix + data::kTipFolder + "\\results.fil",
                        data::kResultRecordLength))
    return false;
  return files.Put(kResultsLogFile, data::WholeRecords(files, kResultsLogFile) + 1, log.Encode());
}

}  // namespace vuzo
