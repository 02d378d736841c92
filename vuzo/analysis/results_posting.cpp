#include "vuzo/analysis/results_posting.h"

#include <optional>
#include <string>

#include "data/record_files.h"
#include "data/tip_record.h"
#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/entry.h"
#include "screenlib/keys.h"
#include "screenlib/message_box.h"
#include "vuzo/analysis/race_results.h"
#include "vuzo/analysis/tip_file_answer.h"
#include "vuzo/analysis/write_race_results.h"
#include "vuzo/state/codes.h"

namespace vuzo {
namespace {

constexpr double kMostLengths = 40;
constexpr double kLeastRunningTime = 10;

// How a race ended.
enum class RaceEnd { NextRace, Cancelled };
// How the calls of a row were answered.
enum class Calls { Stored, Kept, Cancelled };

class ResultsPosting {
 public:
  ResultsPosting(platform::Platform& pf, VuzoState& st)
      : pf_(pf), s_(pf.screen), st_(st), k_(st.KeyCodeTable) {}

  void Run() {
    s_.Clear();
    pf_.PrintAt(1, 1, " Results to Race Lines Transfer Screen");
    pf_.PrintAt(2, 1, std::string(79, static_cast<char>(205)));
    pf_.PrintAt(3, 1, "Enter racing Date  ");
    st_.RacingDate = screenlib::InputDate(pf_, k_);
    if (st_.RacingDate == k_.KeyEnter || st_.RacingDate == k_.KeyEsc) return;
    pf_.PrintAt(4, 1, "Evening or Matinee ( M or E ) ");
    tipFileName_ = AnsweredTipFileName(st_.DataPathPrefix, st_.RacingDate, screenlib::ReadKeyOrText(pf_, k_));
    for (;;) {
      s_.SetTextArea(4, 24);
      s_.Clear();
      s_.Print("Enter race number ");
      r_.PostRaceNumber = pf_.keyboard.NumberInput();
      if (r_.PostRaceNumber == 0) {
        s_.ResetTextArea();
        return;
      }
      if (PostRace() == RaceEnd::Cancelled) {
        s_.Clear();
        s_.ResetTextArea();
        return;
      }
    }
  }

 private:
  // Steps 4 to 11 for the race number asked; the tip file is open as file 5
  // for the race only.
  RaceEnd PostRace() {
    platform::OwnedFile tipFile(pf_.files, kAnsweredTipFile);
    if (!pf_.files.OpenRandom(kAnsweredTipFile, tipFileName_, data::kTipRecordLength))
      return RaceEnd::NextRace;
    const std::int64_t tipRecords = data::WholeRecords(pf_.files, kAnsweredTipFile);
    s_.Print("Enter POST finish order : ");
    std::string order = pf_.keyboard.LineInput();
    while (order.size() < static_cast<std::size_t>(kMinFinishOrder)) {
      pf_.Beep();
      s_.Print("Enter POST finish order : ");
      order = pf_.keyboard.LineInput();
    }
    r_.Clear();
    r_.PostFinishOrder = order;
    if (!TakeRunners(tipRecords)) return RaceEnd::NextRace;
    r_.CountFinishers();

    ShowFinishers();
    for (int p = 1; p <= r_.FinisherCount; ++p)
      if (!EnterRow(p)) return RaceEnd::Cancelled;
    for (;;) {
      AskPayouts();
      for (;;) {
        pf_.PrintAt(23, 5, "Press [F1] to save, [ESC] to cancel, or enter # to change : ");
        const std::string answer = screenlib::ReadKeyOrText(pf_, k_);
        if (answer == k_.KeyF1) {
          WriteRaceResults(pf_, st_, r_, tipRecords);
          s_.Color(1, 7);
          return RaceEnd::NextRace;
        }
        if (answer == k_.KeyEsc) return RaceEnd::Cancelled;
        const std::optional<std::int16_t> n = platform::ToInt16(platform::NumericValue(answer));
        // The tables hold rows 1 to 9 only; any other number asks again.
        if (!n || *n < 0 || *n > kMaxFinishers) continue;
        if (*n == 0) break;  // the payouts again
        if (!ChangeRow(*n)) return RaceEnd::Cancelled;
      }
    }
  }

  // The race's tip records, in file order, through TipBuffer: each runner
  // to the place its post finished in. False after message 21 (the race's
  // first record marked posted) or 22 (no record of the race). The posting
  // marks that record last, so a race whose later records alone are marked
  // was stopped while it was being marked and is taken to be finished.
  bool TakeRunners(std::int64_t tipRecords) {
    bool found = false;
    for (std::int64_t rec = 1; rec <= tipRecords; ++rec) {
      if (!ReadAnsweredTipRecord(pf_.files, rec, st_.TipBuffer)) return false;
      const data::TipRecord& t = st_.TipBuffer;
      if (t.raceNumber != r_.PostRaceNumber) continue;
      if (!found && t.posted == "Y") {
        screenlib::ShowMessage(pf_, msg::kAlreadyPosted);
        return false;
      }
      found = true;
      r_.TakeRunner(t.post, t.name);
      r_.PostCourse = t.course;
      r_.PostPerformance = t.performance;
      st_.RaceGrade = platform::UpperCase(t.grade);
    }
    if (!found) screenlib::ShowMessage(pf_, msg::kRaceNotInTipFile);
    return found;
  }

  void ShowFinishers() {
    s_.Clear();
    pf_.PrintAt(5, 1, " Name              Post Brk 1/8 Str Fin  LWB  Time  Odds  Comments      ");
    pf_.PrintAt(6, 1, std::string(70, '='));
    for (int p = 1; p <= r_.FinisherCount; ++p) {
      pf_.PrintAt(6 + p, 1, platform::FormatPicture("## ", static_cast<double>(p)));
      s_.Print(r_.FinName[platform::Slot(p)]);
      pf_.PrintAt(6 + p, 21, r_.PostFinishOrder.substr(static_cast<std::size_t>(p) - 1, 1));
    }
  }

  // Prints a prompt of the grid at row 22, column 10.
  void Prompt(const char* text) {
    pf_.Locate(22, 10);
    s_.ShowCursor(true);
    s_.Print(text);
  }

  // The five fields of row p in order; false when Esc at the calls cancels.
  bool EnterRow(int p) {
    if (AskCalls(p, false) == Calls::Cancelled) return false;
    AskLengths(p, false);
    AskRunningTime(p);
    AskOdds(p);
    AskComment(p);
    return true;
  }

  // A row changed from the save prompt: new calls go back to the save
  // prompt; Enter at the calls keeps them and goes on to the lengths won
  // by and the time. False when Esc cancels.
  bool ChangeRow(int n) {
    const Calls calls = AskCalls(n, true);
    if (calls == Calls::Cancelled) return false;
    if (calls == Calls::Stored) return true;
    AskLengths(n, true);
    AskRunningTime(n);
    return true;
  }

  Calls AskCalls(int p, bool changing) {
    const int row = 6 + p;
    Prompt("Enter Break to Str calls ONLY");
    s_.SetBackground(7);
    pf_.Locate(row, 26);
    const std::string answer = screenlib::ReadKeyOrText(pf_, k_);
    if (answer == k_.KeyEsc) return Calls::Cancelled;
    // A key's code is no call: the three calls are blanks when a key ended
    // the answer, and key codes typed into it are dropped.
    const std::string typed = screenlib::IsKeyCode(k_, answer) ? "   " : screenlib::WithoutKeyCodes(answer);
    if (changing && (answer == k_.KeyEnter || typed.empty())) return Calls::Kept;
    TakeCalls(r_.FinCalls[platform::Slot(p)], r_.PostFinishOrder, p, typed);
    pf_.PrintAt(row, 26, std::string(7, ' '));
    const std::string& calls = r_.FinCalls[platform::Slot(p)];
    for (int i = 1; i <= 4; ++i) {
      pf_.PrintAt(row, 22 + 4 * i, calls.substr(static_cast<std::size_t>(i), 1));
    }
    return Calls::Stored;
  }

  void AskLengths(int p, bool changing) {
    std::string answer;
    for (;;) {
      Prompt("Enter Length Won by           ");
      pf_.Locate(6 + p, 42);
      answer = pf_.keyboard.LineInput();
      if (platform::NumericValue(answer) <= kMostLengths) break;
      screenlib::ShowMessage(pf_, msg::kLengthWonBy);
    }
    if (changing && answer.empty()) return;
    r_.FinLwb[platform::Slot(p)] = LengthsWonBy(answer, p);
    pf_.PrintAt(6 + p, 42, r_.FinLwb[platform::Slot(p)]);
  }

  // Esc and Enter alone have the value 0 and are refused like any time
  // below 10.
  void AskRunningTime(int p) {
    for (;;) {
      Prompt("Enter Running Time            ");
      pf_.Locate(6 + p, 47);
      const std::string answer = screenlib::InputAmount(pf_, k_, 2);
      if (platform::NumericValue(answer) >= kLeastRunningTime) {
        r_.FinTime[platform::Slot(p)] = platform::FitText(answer, kFinTimeWidth);
        return;
      }
      screenlib::ShowMessage(pf_, msg::kRunningTime);
    }
  }

  void AskOdds(int p) {
    Prompt("Enter Betting Odds            ");
    pf_.Locate(6 + p, 52);
    const std::string answer = screenlib::InputAmount(pf_, k_, 3);
    // Esc leaves the odds blank rather than storing its code.
    r_.FinOdds[platform::Slot(p)] = platform::FitText(answer == k_.KeyEsc ? "" : answer, kFinOddsWidth);
  }

  void AskComment(int p) {
    Prompt("Enter Chartwriter comments    ");
    pf_.Locate(6 + p, 59);
    r_.FinComment[platform::Slot(p)] = platform::FitText(pf_.keyboard.LineInput(), kFinCommentWidth);
  }

  // Step 10: the quinella first; when it is 0 the other seven keep their
  // values.
  void AskPayouts() {
    pf_.PrintAt(17, 5, "Quinella Pays -         Trifecta Pays -");
    pf_.PrintAt(18, 5, "   Win          Place          Show");
    for (int i = 0; i < 3; ++i) {
      pf_.PrintAt(19 + i, 5, r_.PostFinishOrder.substr(static_cast<std::size_t>(i), 1));
    }
    std::optional<std::int16_t> quinella;
    // A quinella too large for 16 bits is asked again.
    while (!quinella) {
      pf_.Locate(17, 22);
      quinella = platform::ToInt16(platform::NumericValue(screenlib::ReadKeyOrText(pf_, k_)));
    }
    r_.quinellaPays = *quinella;
    if (r_.quinellaPays == 0) return;
    const struct {
      int row, col;
      std::int16_t& pays;
    } payouts[] = {
        {17, 46, r_.trifectaPays}, {19, 7, r_.winPays},       {19, 20, r_.placePays[0]},
        {19, 35, r_.showPays[0]},  {20, 20, r_.placePays[1]}, {20, 35, r_.showPays[1]},
        {21, 35, r_.showPays[2]},
    };
    for (const auto& payout : payouts) {
      pf_.Locate(payout.row, payout.col);
      payout.pays = pf_.keyboard.NumberInput();
    }
  }

  platform::Platform& pf_;
  platform::Screen& s_;
  VuzoState& st_;
  const screenlib::KeyCodeTable& k_;
  std::string tipFileName_;
  RaceResults r_;
};

}  // namespace

void PostRaceResults(platform::Platform& pf, VuzoState& st) { ResultsPosting(pf, st).Run(); }

}  // namespace vuzo
