// The race card: the starting screen, the racing date, the race-number,
// grade, course, performance and lines-per-runner questions, the runners
// typed or read from "SETUP.TXT", their correction, and the runner lookup.
#include "vuzo/analysis/race_card.h"

#include <string>

#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/entry.h"
#include "screenlib/keys.h"
#include "screenlib/message_box.h"
#include "screenlib/windows.h"
#include "vuzo/analysis/analysis_call.h"
#include "vuzo/analysis/setup_card.h"
#include "vuzo/state/codes.h"

namespace vuzo {
namespace {

constexpr int kQuestionCol = 7;
const char kDateQuestion[] = "Current racing date                    : ";
const char kRaceQuestion[] = "Enter the Race Number                  : ";
const char kGradeQuestion[] = "Enter the Grade of Race                : ";
const char kCourseQuestion[] = "Enter Race Course                      : ";
const char kPerformanceQuestion[] = "Enter Race Performance                 : ";
const char kLinesQuestion[] = "Enter Number races or [CR] for default : ";

constexpr int kFirstRace = 1, kLastRace = 20;

// Prints `question` at `row`, where the answer is then typed.
void ShowQuestion(AnalysisCall& call, int row, const std::string& question) {
  call.pf.PrintAt(row, kQuestionCol, question);
}

std::string TypedLine(AnalysisCall& call) { return platform::UpperCase(call.pf.keyboard.LineInput()); }

bool FirstIn(const std::string& text, std::string_view allowed) {
  return text.empty() || allowed.find(text[0]) != std::string_view::npos;
}

// Whether RacingDate holds a date rather than nothing or a key of a date
// question that was left.
bool HoldsDate(const VuzoState& st) {
  return !st.RacingDate.empty() && st.RacingDate != st.KeyCodeTable.KeyEsc &&
         st.RacingDate != st.KeyCodeTable.KeyEnter;
}

// Where post `post`'s name is typed and shown.
struct Place {
  int row, col;
};
Place PostLabel(int post) { return post <= 5 ? Place{15 + post, 5} : Place{11 + post, 40}; }
Place PostName(int post) {
  const Place at = PostLabel(post);
  return {at.row, at.col + 9};
}

// The next race of the racing date from "SETUP.TXT", read from the top.
void ReadSetupRace(AnalysisCall& call) {
  platform::Platform& pf = call.pf;
  VuzoState& st = call.st;
  call.setupFile.reset();
  pf.files.Close(kSetupFile);
  const bool open = pf.files.OpenInput(kSetupFile, st.DataPathPrefix + "SETUP.TXT");
  call.setupFile.emplace(pf.files, kSetupFile);
  call.setupRaceCounter += 1;
  call.raceNumber = 0;
  if (st.StatusCode == status::kFileNotFound || !open) throw LeaveAnalysis{};
  std::optional<std::string> found;
  while (!found && !pf.files.AtEnd(kSetupFile)) {
    std::optional<std::string> line = pf.files.LineInput(kSetupFile);
    if (!line) break;
    if (IsSetupRaceOf(*line, st.RacingDate, call.setupRaceCounter)) found = std::move(line);
  }
  if (!found) {
    screenlib::ShowMessage(pf, msg::kSetupComplete);
    throw LeaveAnalysis{};
  }
  const SetupRace race = ReadSetupColumns(*found);
  call.courseText = race.course;
  st.RaceGrade = race.grade;
  call.performanceText = race.performance;
  // Taken as the race number only once it is known to be 1..20 (below).
  call.setupNumber = platform::RoundHalfEven(race.raceNumber);
  for (std::size_t k = 1; k <= kMaxPosts; ++k) st.PostNames[k] = race.postNames[k];
  call.setupFile.reset();
}

}  // namespace

void DrawStartingScreen(AnalysisCall& call) {
  platform::Screen& s = call.pf.screen;
  s.Color(3, 4);
  s.Clear();
  screenlib::DrawWindow(s, {.top = 2, .left = 10, .bottom = 4, .right = 69}, {3, 2}, {14, 2},
                        screenlib::Frame::Sunken);
  call.pf.PrintAt(3, 20, " KESTRANE Race Analysis Factoring");
  call.pf.Locate(7, 1);
  s.SetBackground(4);
  s.Print(std::string(79, static_cast<char>(205)));
  screenlib::DrawWindow(s, {.top = 9, .left = 3, .bottom = 23, .right = 78}, {14, 1}, {14, 1},
                        screenlib::Frame::Sunken);
}

void AskRacingDate(AnalysisCall& call) {
  VuzoState& st = call.st;
  if (HoldsDate(st)) return;
  ShowQuestion(call, 10, kDateQuestion);
  st.RacingDate = screenlib::InputDate(call.pf, st.KeyCodeTable);
  if (!HoldsDate(st)) throw LeaveAnalysis{};
}

namespace {

// The number of the card's next race, under the racing date.
double CardRaceNumber(AnalysisCall& call) {
  DrawStartingScreen(call);
  ShowQuestion(call, 10, kDateQuestion + call.st.RacingDate);
  ReadSetupRace(call);
  return call.setupNumber;
}

// The race number as typed. "ALL", F1 or F2 turn to the card ("nALL" to the
// card from race n), whose next race's number it is then.
double TypedRaceNumber(AnalysisCall& call) {
  VuzoState& st = call.st;
  const screenlib::KeyCodeTable& keys = st.KeyCodeTable;
  ShowQuestion(call, 11, kRaceQuestion);
  const std::string answer = screenlib::ReadKeyOrText(call.pf, keys);
  st.RaceSelector = answer;
  const std::string upper = platform::UpperCase(answer);
  if (platform::Contains(upper, "ALL") && !answer.empty() && answer[0] >= '1' && answer[0] <= '9') {
    // nALL: the card from race n.
    call.setupRaceCounter =
        platform::RoundHalfEven(platform::NumericValue(upper.substr(0, upper.find('A')))) - 1;
    st.RaceSelector = "ALL";
  }
  if (answer == keys.KeyEnter || answer == keys.KeyEsc) throw LeaveAnalysis{};
  if (answer == keys.KeyF1 || answer == keys.KeyF2) st.RaceSelector = "ALL";
  if (!call.AllMode()) return platform::RoundHalfEven(platform::NumericValue(st.RaceSelector));
  ReadSetupRace(call);
  return call.setupNumber;
}

// The race number, until it is 1..20.
void AskRaceNumber(AnalysisCall& call) {
  platform::Platform& pf = call.pf;
  for (;;) {
    const double number = call.AllMode() ? CardRaceNumber(call) : TypedRaceNumber(call);
    if (number == 0) throw LeaveAnalysis{};
    ShowQuestion(call, 11, kRaceQuestion + platform::FormatDouble(number));
    // Compared before it is narrowed: a number of any size is out of range.
    if (number >= kFirstRace && number <= kLastRace) {
      call.raceNumber = static_cast<std::int16_t>(number);
      return;
    }
    screenlib::ShowMessage(pf, msg::kRaceNumberRange);
    pf.screen.SetBackground(1);
    pf.PrintAt(11, 46, std::string(10, ' '));
  }
}

// A code typed at `row` after `question`, asked again, with a beep and
// message `refusal`, until it is empty or starts with one of `allowed`.
std::string AskCode(AnalysisCall& call, int row, const std::string& question, std::string_view allowed,
                    int refusal) {
  for (;;) {
    ShowQuestion(call, row, question);
    std::string code = TypedLine(call);
    if (FirstIn(code, allowed)) return code;
    call.pf.Beep();
    screenlib::ShowMessage(call.pf, refusal);
    call.pf.screen.SetBackground(1);
  }
}

// Grade, course and performance: typed, or the card's as they stand.
void AskGradeCourseAndPerformance(AnalysisCall& call) {
  VuzoState& st = call.st;
  if (!call.AllMode()) {
    ShowQuestion(call, 12, kGradeQuestion);
    st.RaceGrade = TypedLine(call);
  }
  ShowQuestion(call, 12, kGradeQuestion + st.RaceGrade);
  if (!call.AllMode()) {
    call.courseText = AskCode(call, 13, kCourseQuestion, "1357", msg::kCourseCodes);
    // A one-letter code (or nothing) is not asked again in this call.
    if (!platform::Contains("ENMAS", call.performanceText))
      call.performanceText = AskCode(call, 14, kPerformanceQuestion, "NEMAS", msg::kPerformances);
  }
  ShowQuestion(call, 14, kPerformanceQuestion + call.performanceText);
}

// Lines per runner, while no positive number is known.
void AskLinesPerRunner(AnalysisCall& call) {
  if (call.linesPerRunner > 0) return;
  ShowQuestion(call, 15, kLinesQuestion);
  const screenlib::KeyCodeTable& keys = call.st.KeyCodeTable;
  const std::string answer = screenlib::ReadKeyOrText(call.pf, keys);
  if (answer == keys.KeyEsc) throw LeaveAnalysis{};
  const double value = platform::NumericValue(answer);
  const double lines = platform::RoundHalfEven(value);
  // A number too large for 16 bits keeps the default, like no number.
  if (value > 0 && lines <= 32767) call.linesPerRunner = static_cast<std::int16_t>(lines);
}

// The runners' dotted fields, then each post's runner: typed, or the card's
// shown.
void AskRunners(AnalysisCall& call) {
  platform::Platform& pf = call.pf;
  platform::Screen& s = pf.screen;
  VuzoState& st = call.st;
  s.SetForeground(11);
  for (int row = 16; row <= 20; ++row) {
    pf.PrintAt(row, 5, std::string(34, '.'));
  }
  for (int row = 17; row <= 20; ++row) {
    pf.PrintAt(row, 40, std::string(34, '.'));
  }
  pf.PrintAt(22, kQuestionCol, "Enter GREYHOUNDS for this race ");
  for (int post = 1; post <= kMaxPosts; ++post) {
    const Place at = PostLabel(post);
    pf.PrintAt(at.row, at.col, platform::FormatPicture("Post ## :", static_cast<double>(post)));
    if (call.AllMode()) {
      s.Print(st.PostNames[platform::Slot(post)]);
    } else {
      st.PostNames[platform::Slot(post)] = TypedLine(call);
    }
  }
}

// The window that asks for the post to correct, and its answer.
std::string AskPostToCorrect(AnalysisCall& call) {
  platform::Platform& pf = call.pf;
  platform::Screen& s = pf.screen;
  screenlib::DrawWindow(s, {.top = 5, .left = 25, .bottom = 9, .right = 60}, {12, 5}, {12, 5},
                        screenlib::Frame::Sunken);
  pf.Locate(6, 30);
  s.Color(14, 5);
  s.Print("Press [CR] to Continue..");
  pf.Locate(7, 30);
  s.Color(12, 5);
  s.Print("Enter Post # to Correct ");
  pf.PrintAt(8, 30, "-->");
  return pf.keyboard.LineInput();
}

// Post `post`'s runner typed again over its blanked field.
void RetypeRunner(AnalysisCall& call, int post) {
  platform::Platform& pf = call.pf;
  platform::Screen& s = pf.screen;
  const Place at = PostName(post);
  s.Color(14, 1);
  pf.Locate(at.row, at.col);
  s.SetForeground(11);
  s.Print(std::string(24, '.'));
  pf.Locate(at.row, at.col);
  s.SetForeground(14);
  call.st.PostNames[platform::Slot(post)] = TypedLine(call);
}

// Corrections by post number, until an empty answer.
void CorrectRunners(AnalysisCall& call) {
  for (;;) {
    const std::string answer = AskPostToCorrect(call);
    if (answer.empty()) return;
    const double post = platform::RoundHalfEven(platform::NumericValue(answer));
    if (post >= 1 && post <= kMaxPosts) {
      RetypeRunner(call, static_cast<int>(post));
    } else {
      call.pf.Beep();
    }
  }
}

}  // namespace

void AskRaceCard(AnalysisCall& call) {
  AskRaceNumber(call);
  AskGradeCourseAndPerformance(call);
  AskLinesPerRunner(call);
  AskRunners(call);
  if (!call.AllMode()) CorrectRunners(call);
}

bool LookUpRunner(AnalysisCall& call, int post) {
  platform::Platform& pf = call.pf;
  platform::Screen& s = pf.screen;
  VuzoState& st = call.st;
  for (;;) {
    s.ResetTextArea();
    std::string& name = st.PostNames[platform::Slot(post)];
    // An empty name, or one of blanks only, would be found in the first
    // entries of the index: such a runner is not found.
    if (!platform::TrimRight(name).empty() && FindRunner(call, name)) {
      st.Walk.CurrentFirstLine = st.IndexBuffer.firstLine;
      name = st.IndexBuffer.name;
      return true;
    }
    screenlib::DrawWindow(s, {.top = 11, .left = 52, .bottom = 16, .right = 79}, {12, 5}, {12, 5},
                          screenlib::Frame::Sunken);
    pf.Locate(15, 53);
    s.Color(25, 5);
    s.Print(name);
    s.Color(12, 5);
    pf.PrintAt(12, 53, "Greyhound is not in your ");
    pf.PrintAt(13, 53, "files as you have entered");
    pf.PrintAt(14, 54, "RE-ENTER ");
    pf.Beep();
    s.Color(14, 5);
    pf.Locate(15, 53);
    const std::string answer = screenlib::ReadKeyOrText(pf, st.KeyCodeTable);
    if (answer == st.KeyCodeTable.KeyEnter || answer == st.KeyCodeTable.KeyEsc) {
      Scratch(call.race[post], post);
      return false;
    }
    name = platform::UpperCase(answer);
  }
}

}  // namespace vuzo
