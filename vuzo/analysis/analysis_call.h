#pragma once
// What one call of the race analysis holds while it runs: the values asked
// once per call, the race being analysed, its tip file and the race card.
// Files 4 (the tip file) and 11 ("SETUP.TXT") belong to the call, so every
// way out, a failure that goes back to the main menu included, closes them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/index_search.h"
#include "data/race_line.h"
#include "platform/platform.h"
#include "vuzo/analysis/factoring.h"
#include "vuzo/analysis/runner_scores.h"
#include "vuzo/analysis/runner_sums.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

inline constexpr int kTipFile = 4;
inline constexpr int kSetupFile = 11;
inline constexpr int kMaxChosenLines = 20;

// Thrown to leave the analysis for the main menu.
struct LeaveAnalysis {};

struct AnalysisCall {
  AnalysisCall(platform::Platform& p, VuzoState& s);

  platform::Platform& pf;
  VuzoState& st;

  // Asked once and kept from race to race within the call.
  std::string performanceText = " ";
  std::string courseText;
  std::int16_t linesPerRunner = 0;
  double setupRaceCounter = 0;  // the race last looked for in "SETUP.TXT"
  GradeLookup grades;           // the grade value last looked up lives for the call
  // The current set's grade values and divisors.
  GradeFactors gradeFactors;
  Factors factors;

  // The race being analysed: its number once it is known to be 1..20, and
  // the number of the race last read from the card.
  std::int16_t raceNumber = 0;
  double setupNumber = 0;
  int fieldSize = kMaxPosts;
  RaceScores race;
  // Per post, the line numbers chosen (slots 1..20, 0 = empty).
  std::array<std::array<std::int16_t, kMaxChosenLines + 1>, kMaxPosts + 1> LineSelection{};
  // The runner being analysed: its lines as walked, slots 1..LineCount
  // (the slots past it hold lines of earlier runners).
  std::vector<data::RaceLine> walked;

  // The tip file of the race (file 4): its first record and the next one.
  std::optional<platform::OwnedFile> tipFile;
  std::int64_t firstRecord = 0;
  std::int64_t runningRecord = 0;
  std::optional<platform::OwnedFile> setupFile;

  // dog.idx, read once at the call's first lookup: it does not change while
  // the analysis runs.
  std::optional<data::IndexSearch> index;

  bool AllMode() const;
  // Ends the race: file 4 closed, the race's values back to zero.
  void EndRace();
};

// The greyhound lookup over the index read at the call's first lookup; the
// entry found goes into IndexBuffer (race_analysis.cpp).
bool FindRunner(AnalysisCall& call, std::string_view name);

}  // namespace vuzo
