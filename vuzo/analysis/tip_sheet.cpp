#include "vuzo/analysis/tip_sheet.h"

#include <optional>
#include <string>

#include "data/record_files.h"
#include "data/tip_record.h"
#include "platform/text.h"
#include "screenlib/entry.h"
#include "screenlib/keys.h"
#include "screenlib/message_box.h"
#include "screenlib/windows.h"
#include "vuzo/analysis/tip_file_answer.h"
#include "vuzo/analysis/tip_sheet_tables.h"
#include "vuzo/analysis/tip_tokens.h"
#include "vuzo/state/codes.h"
#include "vuzo/state/error_handler.h"

namespace vuzo {
namespace {

constexpr int kTemplateFile = 10;
constexpr int kOutputFile = 11;
constexpr char kOutputName[] = "tipsheet";

class TipSheet {
 public:
  TipSheet(platform::Platform& pf, VuzoState& st) : pf_(pf), s_(pf.screen), st_(st), k_(st.KeyCodeTable) {}

  // The dialogue and the copy.
  void Print() {
    DrawHeading();
    const std::optional<std::string> tipFileName = AskTipFileName();
    if (!tipFileName) return;
    platform::OwnedFile tipFile(pf_.files, kAnsweredTipFile);
    if (!pf_.files.OpenRandom(kAnsweredTipFile, *tipFileName, data::kTipRecordLength)) return;
    pf_.PrintAt(5, 8, "Loading TIP");
    s_.Print(" tip sheet data ...  please wait ");
    TipSheetTables tables;
    if (!Load(tables)) return;
    if (st_.CurrentFactorSet.allowTipsheetComment == "Y") TakeComments(tables);
    CopyTemplate(tables);
  }

  // True while the tip file's existence is being checked, when a missing
  // file is the tip sheet's own concern.
  bool LookingForTipFile() const { return lookingForTipFile_; }

 private:
  // The title bar over the cleared screen.
  void DrawHeading() {
    s_.SetBackground(3);
    s_.Clear();
    s_.Color(13, 4);
    pf_.PrintAt(1, 1, std::string(80, ' '));
    pf_.PrintAt(1, 1, "Printing a TIP SHEET Master");
    s_.Color(0, 3);
  }

  // The racing date and performance, asked until they name a tip file that
  // exists; nothing at Esc.
  std::optional<std::string> AskTipFileName() {
    for (;;) {
      st_.StatusCode = status::kNone;
      pf_.Locate(3, 1);
      s_.ShowCursor(true);
      s_.Print(std::string(75, ' '));
      screenlib::DrawWindow(s_, {.top = 2, .left = 5, .bottom = 6, .right = 75}, {14, 7}, {14, 7},
                            screenlib::Frame::Sunken);
      pf_.Locate(3, 8);
      s_.ShowCursor(true);
      s_.Print("Enter Racing Date         : ");
      st_.RacingDate = screenlib::InputDate(pf_, k_);
      if (st_.RacingDate == k_.KeyEsc) return std::nullopt;
      if (st_.RacingDate == k_.KeyEnter) continue;
      pf_.Locate(4, 8);
      s_.ShowCursor(true);
      s_.Print("Enter Performance ( E/M ) : ");
      std::string tipFileName =
          AnsweredTipFileName(st_.DataPathPrefix, st_.RacingDate, screenlib::ReadKeyOrText(pf_, k_));
      if (TipFileExists(tipFileName)) return tipFileName;
      screenlib::ShowMessage(pf_, platform::err::kFileNotFound);
      st_.StatusCode = status::kFileNotFound;
    }
  }

  // Opened for reading and closed again: a missing tip file is never
  // created here.
  bool TipFileExists(const std::string& name) {
    lookingForTipFile_ = true;
    const bool exists = pf_.files.OpenInput(kAnsweredTipFile, name);
    lookingForTipFile_ = false;
    pf_.files.Close(kAnsweredTipFile);
    return exists;
  }

  // The template the user names, copied to "tipsheet" with its tokens
  // replaced, each line shown.
  void CopyTemplate(const TipSheetTables& tables) {
    screenlib::DrawWindow(s_, {.top = 15, .left = 10, .bottom = 17, .right = 70}, {14, 4}, {14, 4},
                          screenlib::Frame::Sunken);
    pf_.PrintAt(16, 15, "Enter TipSheet Form : ");
    const std::string form = screenlib::ReadKeyOrText(pf_, k_);
    platform::OwnedFile templateFile(pf_.files, kTemplateFile);
    platform::OwnedFile output(pf_.files, kOutputFile);
    if (!pf_.files.OpenInput(kTemplateFile, form) || !pf_.files.OpenOutput(kOutputFile, kOutputName)) return;
    s_.Color(7, 0);
    s_.Clear();
    // The first line is read before the end is tested, so an empty template
    // fails on reading past its end.
    do {
      const std::optional<std::string> line = pf_.files.LineInput(kTemplateFile);
      if (!line) return;
      const std::string filled = ReplaceTokens(*line, st_.RacingDate, tables, st_.MaskTable);
      if (!pf_.files.PrintLine(kOutputFile, filled)) return;
      s_.PrintLine(filled);
    } while (!pf_.files.AtEnd(kTemplateFile));
  }

  // Every whole record in file order, each through TipBuffer; a later record
  // of a race and standing replaces an earlier one.
  bool Load(TipSheetTables& tables) {
    const std::int64_t count = data::WholeRecords(pf_.files, kAnsweredTipFile);
    for (std::int64_t r = 1; r <= count; ++r) {
      if (!ReadAnsweredTipRecord(pf_.files, r, st_.TipBuffer)) return false;
      const data::TipRecord& t = st_.TipBuffer;
      tables.StoreTip(t.raceNumber, t.standing, t.post, t.name, t.course);
    }
    return true;
  }

  void TakeComments(TipSheetTables& tables) {
    for (;;) {
      screenlib::DrawWindow(s_, {.top = 8, .left = 10, .bottom = 12, .right = 70}, {14, 3}, {14, 3},
                            screenlib::Frame::Sunken);
      s_.Color(15, 3);
      pf_.PrintAt(9, 12, "Enter RACE # to comment on : ");
      const std::string answer = screenlib::ReadKeyOrText(pf_, k_);
      if (answer == k_.KeyEsc || answer == k_.KeyEnter) return;
      const double race = platform::NumericValue(answer);
      if (!(race > 0 && race <= 15)) return;
      pf_.PrintAt(10, 12, "Comment : ");
      s_.SetBackground(0);
      s_.Print(std::string(30, ' '));
      s_.Color(14, 0);
      pf_.Locate(10, 22);
      const std::string comment = screenlib::ReadKeyOrText(pf_, k_);
      // A key left at the comment is no comment: the race's comment is blank.
      tables.StoreComment(static_cast<int>(platform::RoundHalfEven(race)),
                          screenlib::IsKeyCode(k_, comment) ? "" : comment);
    }
  }

  platform::Platform& pf_;
  platform::Screen& s_;
  VuzoState& st_;
  const screenlib::KeyCodeTable& k_;
  bool lookingForTipFile_ = false;
};

}  // namespace

void PrintTipSheet(platform::Platform& pf, VuzoState& st) {
  TipSheet sheet(pf, st);
  // The tip sheet's own handler answers only a missing tip file while it is
  // looked for; every other failure leaves the tip sheet (error 19).
  RunWithOwnHandler(
      pf,
      [&sheet](int error) -> std::optional<platform::Answer> {
        if (sheet.LookingForTipFile() && error == platform::err::kFileNotFound)
          return platform::Answer::NextStep;
        return std::nullopt;
      },
      [&sheet] { sheet.Print(); });
}

}  // namespace vuzo
