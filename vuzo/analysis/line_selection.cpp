// A found runner's race lines: the listing, the career box, the choice of
// the lines to analyse, their sums, the attitude, the propensity penalty and
// the box of calculated totals.
#include "vuzo/analysis/line_selection.h"

#include <algorithm>
#include <string>

#include "data/chain.h"
#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "screenlib/message_box.h"
#include "screenlib/windows.h"
#include "vuzo/analysis/analysis_call.h"
#include "vuzo/racelines/greyhound_screen.h"
#include "vuzo/state/codes.h"

namespace vuzo {
namespace {

// Applies only when linesPerRunner is 0: it limits both the automatic choice and the sums. A
// negative count chooses nothing and sums nothing.
constexpr int kDefaultLines = 4;

// Lists the runner's lines while walking its chain once; the lines walked
// stay in call.walked for the choice, the sums and the penalty. The line
// that ends the walk (the last, or one that is not the runner's) counts.
void ListLines(AnalysisCall& call, int post) {
  platform::Platform& pf = call.pf;
  platform::Screen& s = pf.screen;
  VuzoState& st = call.st;
  data::RaceLineWalk& w = st.Walk;
  s.SetTextArea(6, 24);
  s.Color(11, 1);
  s.Clear();
  s.SetTextArea(6, 18);
  s.SetForeground(4);
  s.Print(std::string(80, static_cast<char>(178)));
  s.SetForeground(11);
  s.Print(kRaceLineHeader);
  const std::string& name = st.PostNames[platform::Slot(post)];
  // The walk reads each line into the one RaceLineBuffer, overwriting the line before, so the
  // callback must copy it. Returning false ends the walk.
  const data::WalkResult walk = data::WalkChain(pf.files, st.RaceLineBuffer, w.CurrentFirstLine,
                                                w.LineRecordNumbers, data::kMaxLines, [&](int k) {
                                                  const data::RaceLine& line = st.RaceLineBuffer;
                                                  // Slot k takes the line into the room an
                                                  // earlier runner's line left there.
                                                  const auto slot = static_cast<std::size_t>(k);
                                                  // Line k sits at index k and slot 0 stays unused, so
                                                  // the first line grows the vector to two elements.
                                                  // It never shrinks here; readers must stop at
                                                  // LineCount.
                                                  if (call.walked.size() <= slot)
                                                    call.walked.resize(slot + 1);
                                                  call.walked[slot] = line;
                                                  // A line of another greyhound is stored and counted
                                                  // but not printed.
                                                  const bool ours = platform::Contains(line.name, name);
                                                  if (ours)
                                                    PrintRaceLine(s, line, k, {.callsSideBySide = true});
                                                  return ours;
                                                });
  w.LineCount = w.BaseLineCount = static_cast<std::int16_t>(walk.lines);
  s.ResetTextArea();
  if (walk.lines > 0) {
    // The buffer still holds the line read last, so the preference and the career totals come from
    // that line alone.
    call.race[post].trackPreference = st.RaceLineBuffer.trackPref;
    data::TakeCareerTotals(w, st.RaceLineBuffer);
  } else {
    // The first line lies outside dog.dat: no line, no totals.
    call.race[post].trackPreference.clear();
    // Walk is shared from runner to runner, so the earlier runner's totals would otherwise remain.
    // Zero starts also make AnalyseRunner ask for the attitude value.
    w.CareerStarts = w.CareerWins = w.CareerPlaces = w.CareerShows = 0;
  }
}

// Shows the totals ListLines left in Walk, so it has to follow that call for the same post.
void ShowCareerBox(AnalysisCall& call, int post) {
  platform::Platform& pf = call.pf;
  platform::Screen& s = pf.screen;
  const data::RaceLineWalk& w = call.st.Walk;
  s.Color(12, 1);
  screenlib::DrawWindow(s, {.top = 19, .left = 54, .bottom = 23, .right = 75}, {0, 7}, {0, 7},
                        screenlib::Frame::Sunken);
  pf.PrintAt(19, 56, call.st.PostNames[platform::Slot(post)]);
  const char* const labels[] = {" Starts -", " Wins   -", " Places -", " Shows  -"};
  const std::int16_t totals[] = {w.CareerStarts, w.CareerWins, w.CareerPlaces, w.CareerShows};
  for (int i = 0; i < 4; ++i) {
    pf.PrintAt(20 + i, 56, labels[i] + platform::FormatPicture("###", static_cast<double>(totals[i])));
  }
}

// The choice slot by slot for N above 0. Returns normally when the choice
// ends; Esc leaves the analysis.
void ChooseLines(AnalysisCall& call, int post, int n) {
  platform::Platform& pf = call.pf;
  platform::Screen& s = pf.screen;
  const screenlib::KeyCodeTable& keys = call.st.KeyCodeTable;
  const int lineCount = call.st.Walk.LineCount;
  auto& slots = call.LineSelection[platform::Slot(post)];
  // The loop header does not advance: slot moves on only when a line is accepted, so a refused
  // answer asks for the same slot again.
  for (int slot = 1; slot <= n;) {
    screenlib::DrawWindow(s, {.top = 21, .left = 18, .bottom = 23, .right = 52}, {13, 4}, {13, 4},
                          screenlib::Frame::Sunken);
    pf.PrintAt(
        21, 22,
        "Post " + platform::FormatInteger(post) + " Race: " + platform::FormatInteger(call.raceNumber));
    s.SetForeground(11);
    pf.PrintAt(23, 21, "[F1] accepts ALL races shown");
    pf.Locate(22, 22);
    s.Color(14, 4);
    s.Print(platform::FormatInteger(slot));
    s.Color(13, 4);
    s.Print(" Enter RACE Ln# to use :");
    const std::string answer = screenlib::ReadKeyOrText(pf, keys);
    if (answer == keys.KeyEsc) throw LeaveAnalysis{};
    if (answer == keys.KeyF1) {
      // The oldest lines, whatever their tags.
      for (int k = 1; k <= std::min(n, lineCount); ++k)
        slots[platform::Slot(k)] = static_cast<std::int16_t>(k);
      return;
    }
    // An answer that rounds to 0, such as 0.4, ends the choice and keeps the slots filled so far.
    const double line = platform::RoundHalfEven(platform::NumericValue(answer));
    if (line == 0) return;
    // Only the listed lines are the runner's.
    if (!(line >= 1 && line <= lineCount)) {
      pf.Beep();
      continue;
    }
    // Only "*" is refused here, whereas the automatic choice takes nothing but a blank tag.
    if (call.walked[static_cast<std::size_t>(line)].tag == "*") {
      screenlib::ShowMessage(pf, msg::kTaggedNoUse);
      continue;
    }
    slots[platform::Slot(slot++)] = static_cast<std::int16_t>(line);
  }
}

// Lists the chosen lines and adds them up.
void SumChosenLines(AnalysisCall& call, int post, int n) {
  platform::Screen& s = call.pf.screen;
  s.SetTextArea(7, 24);
  s.SetBackground(1);
  s.Clear();
  const int lineCount = call.st.Walk.LineCount;
  // No more slots are read than the runner has lines: n = 6 with 3 lines reads slots 1 to 3.
  const int last = std::min(n == 0 ? kDefaultLines : n, lineCount);
  for (int slot = 1; slot <= last; ++slot) {
    const int k = call.LineSelection[platform::Slot(post)][platform::Slot(slot)];
    // Slots stay 0 when the choice ended early or too few untagged lines existed; index 0 of
    // walked is no race line.
    if (k == 0) continue;
    const data::RaceLine& line = call.walked[static_cast<std::size_t>(k)];
    PrintRaceLine(s, line, k, {.callsSideBySide = true, .plainLineNumber = true});
    AddChosenLine(call.race, post, line.postToFinish, line.lengthWonBy, line.runningTime,
                  call.grades.ValueOf(line.grade, call.gradeFactors));
  }
}

}  // namespace

// Needs LookUpRunner to have set the post's name and CurrentFirstLine. ListLines must run first,
// because the choice, the sums, the attitude and the penalty all read what it leaves in walked and
// Walk. The results are raw values; FactorRace measures them against the other runners once every
// post is done.
void AnalyseRunner(AnalysisCall& call, int post) {
  platform::Platform& pf = call.pf;
  VuzoState& st = call.st;
  const data::FactorSet& set = st.CurrentFactorSet;
  RunnerScores& runner = call.race[post];

  ListLines(call, post);
  ShowCareerBox(call, post);
  // Set before the sums, to the same figure the race's fastest time starts from; a runner with no
  // chosen line keeps it.
  runner.SPEED = 99.99;

  const int lineCount = st.Walk.LineCount;
  // LineSelection has slots 1 to 20 per post, so a setting of 30 becomes 20. Negative values pass
  // through unchanged.
  const int n = std::min<int>(call.linesPerRunner, kMaxChosenLines);
  auto& slots = call.LineSelection[platform::Slot(post)];
  if (n > 0) {
    ChooseLines(call, post, n);
  } else if (n == 0) {
    // The four newest lines that are not tagged.
    int slot = 0;
    for (int k = lineCount; k >= 1 && slot < kDefaultLines; --k) {
      if (call.walked[static_cast<std::size_t>(k)].tag == " ")
        slots[platform::Slot(++slot)] = static_cast<std::int16_t>(k);
    }
  }
  SumChosenLines(call, post, n);

  // With a factor of 0 ATTDE is left alone here, and MeasureAttitude skips it as well.
  if (set.attitudeFactor != 0) {
    const data::RaceLineWalk& w = st.Walk;
    runner.ATTDE = 0;
    // No percentage can be formed from zero starts, so the user types the value instead.
    if (w.CareerStarts == 0) {
      pf.PrintAt(22, 1, "Starts are set at ZERO .. Enter a factor : ");
      runner.ATTDE = pf.keyboard.NumberInput();
      pf.PrintAt(22, 1, std::string(45, ' '));
    } else {
      runner.ATTDE = AttitudeFromCareer(w.CareerStarts, w.CareerWins, w.CareerPlaces, w.CareerShows);
    }
  }

  if (set.propensityFactor != 0) {
    std::string finishes;
    // Takes every line walked, tagged or not chosen ones included. Each adds exactly one
    // character, the fifth of its calls ("12345" gives "5") or a blank when the text is shorter,
    // so position in the string follows line order.
    for (int k = 1; k <= lineCount; ++k) {
      const std::string& calls = call.walked[static_cast<std::size_t>(k)].postToFinish;
      finishes += calls.size() > 4 ? calls[4] : ' ';
    }
    runner.PropW = PropensityPenalty(set.propensityFactor, finishes);
  }

  ShowTotalsBox(call, post);
}

// Also called on its own for a runner that was not found. It runs before FactorRace, so the
// figures are not yet measured from the race's best.
void ShowTotalsBox(AnalysisCall& call, int post) {
  platform::Platform& pf = call.pf;
  platform::Screen& s = pf.screen;
  VuzoState& st = call.st;
  if (st.CurrentFactorSet.showCalculatedTotals != "Y") return;
  const RunnerScores& r = call.race[post];
  screenlib::DrawWindow(s, {.top = 10, .left = 10, .bottom = 22, .right = 60}, {4, 2}, {4, 2},
                        screenlib::Frame::Sunken);
  pf.PrintAt(10, 15, "[ " + st.PostNames[platform::Slot(post)] + " ]");
  s.SetForeground(0);
  pf.PrintAt(11, 12, "Calculated Factor Totals");
  s.SetForeground(14);
  // 0 means no post holds the fastest time yet; the name is then left blank instead of being read
  // from slot 0.
  const int fastest = call.race.fastestPost;
  const std::string rows[] = {
      "Early Speed Factor Total : " + platform::FormatInteger(r.ESP),
      "Length Won By Factor     : " + platform::FormatInteger(r.lengthWonByTotal),
      "Late Speed Factor Total  : " + platform::FormatInteger(r.LSP),
      "Grade Total              : " + platform::FormatInteger(r.GRADE),
      platform::FormatPicture("Fastest Speed for dog    :  ##.##", r.SPEED),
      platform::FormatPicture("    Current Fastest time is ##.## ",
                              static_cast<double>(call.race.fastestTime)),
      " at post " + platform::FormatInteger(fastest) + " by " +
          (fastest != 0 ? st.PostNames[platform::Slot(fastest)] : ""),
      platform::FormatPicture("In the money percent     : ###.## %", static_cast<double>(r.ATTDE)),
      platform::FormatPicture("Post percent in money    : ####.##", static_cast<double>(r.POST)),
      platform::FormatPicture("Propensity to win        : ####.##", static_cast<double>(r.PropW)),
  };
  // The ten entries fill rows 12 to 21, just inside the frame whose bottom is row 22. A new entry
  // needs a taller window and a higher loop limit.
  for (int i = 0; i < 10; ++i) {
    pf.PrintAt(12 + i, 12, rows[i]);
  }
  s.SetForeground(0);
  pf.PrintAt(22, 18, "[ Press any Key [ESC] cancels ]");
  // Esc leaves the whole analysis, not just the box. The text area is reset and cleared first
  // because the handler in PerformRaceAnalysis does no screen work.
  if (screenlib::WaitKey(pf) == st.KeyCodeTable.KeyEsc) {
    s.ResetTextArea();
    s.Clear();
    throw LeaveAnalysis{};
  }
}

}  // namespace vuzo
