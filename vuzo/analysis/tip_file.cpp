// The analysis's tip file: opened once per race, the race's records appended
// after the last whole record and written again in place by an adjustment.
#include "vuzo/analysis/tip_file.h"

#include "data/record_files.h"
#include "data/tip_record.h"
#include "platform/slot.h"
#include "platform/text.h"
#include "vuzo/analysis/analysis_call.h"
#include "vuzo/state/codes.h"

namespace vuzo {
namespace {

// The first character of a text, a blank when it is empty.
std::string FirstCharacter(const std::string& text) { return text.empty() ? " " : text.substr(0, 1); }

}  // namespace

void OpenRaceTipFile(AnalysisCall& call) {
  platform::Platform& pf = call.pf;
  VuzoState& st = call.st;
  st.OpeningStage = kTipFileStage;
  const bool matinee = platform::Contains(call.performanceText, "M");
  const std::string name = data::TipFileName(
      st.DataPathPrefix, st.RacingDate, matinee ? data::kMatineeTipExtension : data::kEveningTipExtension);
  call.tipFile.reset();
  pf.files.Close(kTipFile);
  const bool open = pf.files.OpenRandom(kTipFile, name, data::kTipRecordLength);
  call.tipFile.emplace(pf.files, kTipFile);
  if (!open) throw LeaveAnalysis{};
  call.firstRecord = call.runningRecord = data::WholeRecords(pf.files, kTipFile) + 1;
}

void WriteTipRecord(AnalysisCall& call, int post, int standing) {
  VuzoState& st = call.st;
  const RunnerScores& r = call.race[post];
  // Every field is set, and the unused bytes and `posted` are zero, so
  // nothing of a record read earlier survives.
  data::TipRecord& t = st.TipBuffer;
  t = data::TipRecord{};
  t.raceNumber = call.raceNumber;
  t.analysisDate = call.pf.Date().substr(0, 9);
  t.grade = FirstCharacter(st.RaceGrade);
  t.post = static_cast<std::int16_t>(post);
  t.standing = static_cast<std::int16_t>(standing);
  t.name = st.PostNames[platform::Slot(post)].substr(0, 15);
  t.esp = r.ESP;
  t.lsp = r.LSP;
  t.gradeValue = r.GRADE;
  t.speed = r.SPEED;
  t.attde = r.ATTDE;
  t.postValue = r.POST;
  t.propW = r.PropW;
  t.total = r.TOTAL;
  t.posted = std::string(1, '\0');
  t.course = FirstCharacter(call.courseText);
  t.performance = FirstCharacter(call.performanceText);
  call.pf.files.Put(kTipFile, call.runningRecord++, t.Encode());
}

}  // namespace vuzo
