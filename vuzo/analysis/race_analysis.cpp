// Main-menu entry D: the race loop over the races of one racing date.
#include "vuzo/analysis/race_analysis.h"

#include "platform/text.h"
#include "vuzo/analysis/analysis_call.h"
#include "vuzo/analysis/factoring.h"
#include "vuzo/analysis/line_selection.h"
#include "vuzo/analysis/race_card.h"
#include "vuzo/analysis/race_ranking.h"
#include "vuzo/analysis/tip_file.h"

namespace vuzo {

AnalysisCall::AnalysisCall(platform::Platform& p, VuzoState& s) : pf(p), st(s) {
  const data::FactorSet& set = st.CurrentFactorSet;
  // A copy for this call: AskLinesPerRunner may replace it when it is not positive, without
  // touching the factor set.
  linesPerRunner = set.racesForAnalysis;
  for (std::size_t i = 0; i < gradeFactors.regular.size(); ++i) gradeFactors.regular[i] = set.gradeFactor[i];
  for (std::size_t i = 0; i < gradeFactors.codes.size(); ++i) {
    gradeFactors.codes[i] = set.customGradeCode[i];
    gradeFactors.values[i] = set.customGradeValue[i];
  }
  factors = Factors{set.earlySpeedFactor, set.lateSpeedFactor, set.speedFactor, set.attitudeFactor};
}

bool AnalysisCall::AllMode() const { return platform::UpperCase(st.RaceSelector) == "ALL"; }

void AnalysisCall::EndRace() {
  tipFile.reset();
  race = RaceScores{};
  // A choice may stop before filling its slots, so numbers left from the previous race would be
  // summed again.
  LineSelection = {};
}

bool FindRunner(AnalysisCall& call, std::string_view name) {
  platform::Platform& pf = call.pf;
  // A failed read leaves index empty, so the next lookup tries the file again.
  if (!call.index) {
    call.index = data::IndexSearch::Read(pf.files);
    if (!call.index) return false;
  }
  const std::int64_t record = call.index->Find(name);
  if (record == 0) return false;
  call.st.IndexBuffer = call.index->Entry(record);
  return true;
}

void PerformRaceAnalysis(platform::Platform& pf, VuzoState& st) {
  AnalysisCall call(pf, st);
  try {
    DrawStartingScreen(call);
    AskRacingDate(call);
    // The loop has no exit of its own; it ends through LeaveAnalysis or Overflow.
    for (;;) {
      AskRaceCard(call);
      call.race.fastestTime = 99.99f;
      call.race.fastestPost = 0;
      OpenRaceTipFile(call);
      call.fieldSize = kMaxPosts;
      for (int post = 1; post <= kMaxPosts; ++post) {
        // Only the last post may be missing. An empty name at an earlier post goes to
        // LookUpRunner, which asks for it again.
        if (post == kMaxPosts && st.PostNames[kMaxPosts].empty()) {
          call.fieldSize = kMaxPosts - 1;
          break;
        }
        if (LookUpRunner(call, post)) {
          AnalyseRunner(call, post);
        } else {
          ShowTotalsBox(call, post);
        }
      }
      // Has to wait until all posts are analysed, since each measure is taken from the best of the
      // whole race.
      FactorRace(call.race, call.fieldSize, call.factors);
      RankRace(call);
    }
  } catch (const LeaveAnalysis&) {
    // Files 4 and 11 close with the call.
  } catch (const Overflow&) {
    // A value too large for its 16-bit integer: the race gets no records.
    call.tipFile.reset();
    // Both files are closed before the error is raised, because the call's own cleanup comes only
    // when this function ends.
    call.setupFile.reset();
    pf.errors.Raise(platform::err::kOverflow);
  }
}

}  // namespace vuzo
