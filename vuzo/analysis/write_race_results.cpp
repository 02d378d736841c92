#include "vuzo/analysis/write_race_results.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/career_totals.h"
#include "data/chain.h"
#include "data/index.h"
#include "data/record_files.h"
#include "data/result_record.h"
#include "data/tip_record.h"
#include "data/walk_state.h"
#include "platform/bytes.h"
#include "platform/slot.h"

namespace vuzo {
namespace {

// A tip name of blanks or zero bytes only (a place without a runner, a
// scratched runner) names no greyhound; the lookup would take it for part
// of the first short name in the index.
bool NamesAGreyhound(std::string_view name) {
  return name.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos;
}

// The race's date and number as a posted line holds them.
std::string PostedRaceDate(std::string_view racingDate) {
  return platform::FitText(std::string(racingDate) + " ", 9);
}
std::string PostedRaceNumber(std::int16_t race) { return platform::FitText(std::to_string(race), 2); }

// Whether `line` is the line that posting this race gave the greyhound named
// `name`: a posting stopped part-way and posted again finds it at the end of
// the chain, as does a greyhound at a second place of the race.
bool IsPostedLineOfRace(const data::RaceLine& line, std::string_view name, const RaceResults& results,
                        std::string_view racingDate) {
  return line.name == name && line.raceDate == PostedRaceDate(racingDate) &&
         line.raceNumber == PostedRaceNumber(results.PostRaceNumber) &&
         line.performance == platform::FitText(results.PostPerformance, 1);
}

// What a finisher's chain takes.
enum class ChainTakes {
  NewLine,      // a new line behind its last line
  HasRaceLine,  // nothing: its last line is already this race's
  NoLine,       // nothing: see FinisherChain
};

// Walks the chain of the index entry once, to its last line (left in
// `buffer`, its record in `last`). A chain takes no line when its first line
// lies outside dog.dat, when its last line is not the greyhound's
// (data::ChainOwner: another greyhound's line, or any line after one), or
// when it already holds the 90 lines that the walk state has room for: a
// line beyond them would never be shown nor used.
ChainTakes FinisherChain(platform::FileTable& files, data::RaceLine& buffer, const data::IndexEntry& entry,
                         const RaceResults& results, std::string_view racingDate, std::int32_t& last) {
  data::ChainOwner owner(entry.name);
  int lines = 0;
  bool owned = true;
  last = data::FollowChain(files, buffer, entry.firstLine, [&](std::int32_t, bool) {
    ++lines;
    owned = owner.Owns(buffer);
    return owned;
  });
  if (last == 0 || !owned) return ChainTakes::NoLine;
  if (IsPostedLineOfRace(buffer, entry.name, results, racingDate)) return ChainTakes::HasRaceLine;
  return lines < data::kMaxLines ? ChainTakes::NewLine : ChainTakes::NoLine;
}

// The finisher of place p: its new line appended to its chain (written
// before the chain is relinked to it), or none, and its name into the
// results record when its chain holds its line of the race. False when a
// write failed or a total overflowed.
bool PostFinisher(platform::Platform& pf, VuzoState& st, const RaceResults& results, int p,
                  data::ResultRecord& log) {
  platform::FileTable& files = pf.files;
  pf.PrintLineAt(20, 10, "Posting race to " + results.FinName[platform::Slot(p)] + " race lines ");
  if (!NamesAGreyhound(results.FinName[platform::Slot(p)])) return true;
  if (data::FindGreyhound(files, results.FinName[platform::Slot(p)], st.IndexBuffer) == 0) return true;
  std::int32_t last = 0;
  const ChainTakes takes =
      FinisherChain(files, st.RaceLineBuffer, st.IndexBuffer, results, st.RacingDate, last);
  if (takes == ChainTakes::NoLine) return true;
  if (takes == ChainTakes::NewLine) {
    data::RaceLineWalk& w = st.Walk;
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
  }
  log.finisherName[platform::Slot(p)] = st.RaceLineBuffer.name;
  log.raceDate = PostedRaceDate(st.RacingDate);
  log.grade = st.RaceLineBuffer.grade;
  return true;
}

// The race's payoffs and finish order into its results record.
void PutPayoffs(data::ResultRecord& log, const RaceResults& results) {
  log.quinellaPays = platform::CurrencyOf(results.quinellaPays);
  log.trifectaPays = platform::CurrencyOf(results.trifectaPays);
  log.winPays = platform::CurrencyOf(results.winPays);
  for (std::size_t k = 0; k < log.placePays.size(); ++k)
    log.placePays[k] = platform::CurrencyOf(results.placePays[k]);
  for (std::size_t k = 0; k < log.showPays.size(); ++k)
    log.showPays[k] = platform::CurrencyOf(results.showPays[k]);
  log.finishOrder = results.PostFinishOrder.substr(0, 5);
}

// The record of the race appended to results.fil, unless the file's last
// whole record is byte for byte the same: the record of a posting that was
// stopped after writing it and posted again.
bool LogRace(platform::FileTable& files, const std::string& dataPathPrefix, const data::ResultRecord& log) {
  platform::OwnedFile logFile(files, kResultsLogFile);
  if (!files.OpenRandom(kResultsLogFile, dataPathPrefix + data::kTipFolder + "\\results.fil",
                        data::kResultRecordLength))
    return false;
  const std::int64_t records = data::WholeRecords(files, kResultsLogFile);
  const platform::Bytes record = log.Encode();
  if (records > 0) {
    const std::optional<platform::Bytes> lastRecord = files.Get(kResultsLogFile, records);
    if (!lastRecord) return false;
    if (*lastRecord == record) return true;
  }
  return files.Put(kResultsLogFile, records + 1, record);
}

// Every record of the race marked posted, each rewritten whole, from the
// race's last record back to its first: the first record, by which the race
// is refused as posted, is marked last, once everything else is written.
// TipBuffer is left holding the tip file's last record, as a reading of the
// whole file leaves it.
bool MarkRacePosted(platform::FileTable& files, VuzoState& st, std::int16_t race, std::int64_t tipRecords) {
  std::vector<std::pair<std::int64_t, data::TipRecord>> ofRace;
  for (std::int64_t r = 1; r <= tipRecords; ++r) {
    if (!ReadAnsweredTipRecord(files, r, st.TipBuffer)) return false;
    if (st.TipBuffer.raceNumber == race) ofRace.emplace_back(r, st.TipBuffer);
  }
  for (auto it = ofRace.rbegin(); it != ofRace.rend(); ++it) {
    it->second.posted = "Y";
    if (!files.Put(kAnsweredTipFile, it->first, it->second.Encode())) return false;
  }
  if (!ofRace.empty() && ofRace.back().first == tipRecords) st.TipBuffer.posted = "Y";
  return true;
}

}  // namespace

bool MakePostedLine(data::RaceLine& line, std::string_view indexName, const RaceResults& results, int place,
                    std::string_view racingDate, std::string_view raceGrade) {
  line.name = indexName;
  line.raceDate = PostedRaceDate(racingDate);
  line.raceNumber = PostedRaceNumber(results.PostRaceNumber);
  line.postToFinish = results.FinCalls[platform::Slot(place)];
  line.runningTime = results.FinTime[platform::Slot(place)];
  line.lengthWonBy = results.FinLwb[platform::Slot(place)].substr(0, 4);
  line.grade = platform::FitText(std::string(raceGrade) + " ", 2);
  line.odds = results.FinOdds[platform::Slot(place)];
  data::CareerTotals totals = data::TotalsOf(line);
  if (!data::CountUpTotals(totals, line.postToFinish)) return false;
  data::PutTotals(line, totals);
  line.tag = " ";
  if (line.trackPref != "I" && line.trackPref != "M" && line.trackPref != "O") line.trackPref = "I";
  line.course = results.PostCourse;
  line.performance = results.PostPerformance;
  line.comments = results.FinComment[platform::Slot(place)];
  line.nextLine = 0;
  return true;
}

bool WriteRaceResults(platform::Platform& pf, VuzoState& st, const RaceResults& results,
                      std::int64_t tipRecords) {
  platform::FileTable& files = pf.files;
  if (!data::ReopenDogDat(files, st.DataPathPrefix) || !data::ReopenDogIdx(files, st.DataPathPrefix))
    return false;
  pf.screen.Color(14, 0);

  data::ResultRecord log;
  for (int p = 1; p <= results.FinisherCount; ++p)
    if (!PostFinisher(pf, st, results, p, log)) return false;
  st.Walk.CurrentKennelNumber = 0;

  PutPayoffs(log, results);
  if (!LogRace(files, st.DataPathPrefix, log)) return false;
  return MarkRacePosted(files, st, results.PostRaceNumber, tipRecords);
}

}  // namespace vuzo
