// The entry of race lines on the greyhound screen: a new greyhound (its
// name, kennel number, lines and totals) or lines added to a known one.
#include "vuzo/racelines/race_line_entry.h"

#include <string>

#include "data/career_totals.h"
#include "data/chain.h"
#include "data/index.h"
#include "data/race_line_items.h"
#include "data/record_files.h"
#include "data/walk_state.h"
#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "screenlib/windows.h"
#include "vuzo/racelines/entry_items.h"
#include "vuzo/racelines/fill.h"
#include "vuzo/racelines/greyhound_screen.h"
#include "vuzo/state/codes.h"

namespace vuzo {

namespace item = data::item;

namespace {

const char kAcceptPrompt[] = "Press [F1]=Accept, [Esc]=Cancel, 'T'ag,  or  # to Modify : ";

class LineEntry {
 public:
  LineEntry(platform::Platform& pf, VuzoState& st) : pf_(pf), st_(st), w_(st.Walk) {}

  void Run() {
    if (st_.EntrySkipFlags.size() < 15) st_.EntrySkipFlags.resize(15, 'N');
    // Every entry starts with an untagged line: a tag left by a line
    // cancelled at the prompt, or loaded by a correction, would otherwise
    // mark the next line NO USE unseen.
    st_.EntryField[item::kTag].clear();
    if (Adding()) {
      Skip(item::kName) = Skip(item::kKennelNumber) = 'Y';
      st_.EntryField[item::kKennelNumber] = KennelText();
    } else {
      w_.CurrentFirstLine = 0;
      w_.LineCount = w_.BaseLineCount = w_.TotalsKnown = 0;
      Skip(item::kName) = 'N';
    }
    int current = 1;
    if (LineCanBeAdded()) {
      DefaultOffer();
      // The items up to the accept prompt, again while the prompt chooses an
      // item or saves a line.
      while (EnterItems(current) == Next::Prompt && AcceptPrompt(current)) {
      }
    }
    Skip(item::kName) = Skip(item::kKennelNumber) = 'N';
  }

 private:
  enum class Next { Prompt, End };

  // Item n's entry-skip flag: "Y" = the item loop passes it over.
  char& Skip(int n) { return st_.EntrySkipFlags[platform::Slot(n - 1)]; }
  bool Adding() const { return st_.AddLinesMode == kAddLinesMode; }
  std::string KennelText() const { return platform::TrimLeft(platform::IntegerText(w_.CurrentKennelNumber)); }
  const screenlib::KeyCodeTable& Keys() const { return st_.KeyCodeTable; }

  // Asked before each line's first item, so that nothing is typed in vain:
  // the walk state has room for one more line, and the line it would be
  // linked behind lies in dog.dat and is this greyhound's own (or one of its
  // deleted lines), so that the relink cuts no other greyhound's chain. A
  // new greyhound's first line is linked behind nothing. Refused: a beep.
  // Each time this is asked the display has just walked the chain (menu B
  // selects the greyhound, and a save ends by showing the lines again), so
  // its LastLineForeign tells of the line at slot LineCount.
  bool LineCanBeAdded() {
    const int n = w_.LineCount;
    if (n == 0 ? !Adding() : n < data::kMaxLines && !w_.LastLineForeign) return true;
    pf_.Beep();
    return false;
  }

  // The track preference that the greyhound's newest line had.
  void DefaultOffer() {
    const std::string& d = st_.DefaultTrackPref;
    if (d == "M" || d == "O" || d == "I") {
      st_.EntryField[item::kTrackPref] = d;
      PrintItem(pf_, item::kTrackPref, d);
    }
  }

  // The item loop from item `current`, up to the accept prompt or the end.
  Next EnterItems(int& current) {
    for (;;) {
      if (current < 1) current = 1;
      pf_.screen.SetBackground(1);
      if (current > item::kLastTyped) break;
      if (Skip(current) == 'Y') {
        ++current;
        continue;
      }
      const std::string answer = ReadItem(pf_, st_, current);
      switch (ClassifyAnswer(st_, answer)) {
        case ItemKey::Esc: st_.StatusCode = status::kCancelled; return Next::End;
        case ItemKey::Back:
          PrintItem(pf_, current, answer);
          --current;
          continue;
        case ItemKey::First:
          PrintItem(pf_, current, answer);
          current = 1;
          continue;
        case ItemKey::Value: break;
      }
      switch (CheckItem(pf_, st_, current, ItemRules::Entry)) {
        case ItemVerdict::Ended: return Next::End;
        case ItemVerdict::Refused:
          if (current == item::kKennelNumber || current == item::kRaceNumber) DefaultOffer();
          continue;
        case ItemVerdict::Accepted: break;
      }
      ++current;
      if (st_.ReturnToPrompt == 1) return Next::Prompt;
    }
    if (w_.TotalsKnown == 0) {
      // A new greyhound's first line: its career totals so far.
      for (int t = item::kStarts; t <= item::kShows; ++t) ReadTotal(pf_, st_, t, false);
      w_.TotalsKnown = 1;
    }
    return Next::Prompt;
  }

  // The accept prompt. True when the entry goes on at item `current` (an
  // item was chosen, or the line was saved and the next one begins).
  bool AcceptPrompt(int& current) {
    st_.ReturnToPrompt = 1;
    for (;;) {
      screenlib::DrawWindow(pf_.screen, {.top = 21, .left = 10, .bottom = 23, .right = 72}, {10, 4}, {10, 4},
                            screenlib::Frame::Sunken);
      pf_.PrintAt(22, 12, kAcceptPrompt);
      const std::string a = screenlib::ReadKeyOrText(pf_, Keys());
      if (a == "C" || a == "c" || a == Keys().KeyEsc) return false;
      if (a == "T" || a == "t") {
        ToggleTag(pf_, st_);
        continue;
      }
      if (a == "A" || a == "a" || a == Keys().KeyF1 || a == Keys().KeyEnter) {
        if (!Save() || !LineCanBeAdded()) return false;
        current = 1;
        DefaultOffer();
        return true;
      }
      double n = platform::RoundHalfEven(platform::NumericValue(a));
      if (n == 0 || n > item::kShows) continue;
      if (n < 0) n = 1;
      if (n <= item::kLastTyped) {
        current = static_cast<int>(n);
        DefaultOffer();
        return true;
      }
      ReadTotal(pf_, st_, static_cast<int>(n), true);
    }
  }

  // Appends the line, relinks the chain and, for a new greyhound's first
  // line, appends its index entry (LineCanBeAdded allowed it). Stops at the
  // first step that fails: what comes after it is not written, and the entry
  // ends. True when saved.
  bool Save() {
    platform::Screen& s = pf_.screen;
    s.Color(14, 1);
    for (int r = 21; r <= 24; ++r) {
      pf_.PrintAt(r, 1, std::string(78, ' '));
    }
    const data::RaceLineWalk before = w_;
    if (Adding() && !CountUpTotals()) return false;

    const std::int32_t record = data::ReserveNewLineRecord(pf_.files);
    if (record == 0) return Undo(before);
    st_.NewLineRecordNumber = record;
    ++w_.LineCount;
    if (w_.LineCount == 1) w_.CurrentFirstLine = record;
    w_.LineRecordNumbers[platform::Slot(w_.LineCount)] = record;
    if (!FillRaceLine(pf_, st_) || !data::WriteRaceLine(pf_.files, st_.RaceLineBuffer, record) ||
        !data::ReopenDogDat(pf_.files, st_.DataPathPrefix)) {
      return Undo(before);
    }
    if (w_.LineCount == 1) Skip(item::kName) = 'Y';

    for (std::size_t k = 1; k <= item::kSlots; ++k) st_.EntryField[k].clear();
    if (Adding()) st_.EntryField[item::kKennelNumber] = KennelText();
    for (int r = 5; r <= 12; ++r) {
      pf_.PrintAt(r, 30, std::string(8, ' '));
    }
    st_.ReturnToPrompt = 0;

    const int from = Adding() ? w_.BaseLineCount : 1;
    if (!data::RelinkChain(pf_.files, st_.RaceLineBuffer, w_.LineRecordNumbers, from, w_.LineCount)) {
      return false;
    }
    if (!data::ReopenDogDat(pf_.files, st_.DataPathPrefix)) return false;
    if (w_.LineCount == 1) {
      if (data::AppendIndexEntry(pf_.files, st_.IndexBuffer, w_.CurrentName, w_.CurrentFirstLine) == 0 ||
          !data::ReopenDogIdx(pf_.files, st_.DataPathPrefix)) {
        return false;
      }
    }
    ShowRaceLines(pf_, st_);
    return true;
  }

  // The line was not written: the walk state goes back to what it was.
  bool Undo(const data::RaceLineWalk& before) {
    w_ = before;
    return false;
  }

  // Adding lines: one more start, and the finish place of the calls typed
  // counted.
  bool CountUpTotals() {
    data::CareerTotals totals = data::WalkTotals(w_);
    if (!data::CountUpTotals(totals, st_.EntryField[item::kPostToFinish])) {
      pf_.errors.Raise(platform::err::kOverflow);
      return false;
    }
    data::SetWalkTotals(w_, totals);
    PrintCareerTotals(pf_, st_);
    return true;
  }

  platform::Platform& pf_;
  VuzoState& st_;
  data::RaceLineWalk& w_;
};

}  // namespace

void EnterRaceLines(platform::Platform& pf, VuzoState& st) { LineEntry(pf, st).Run(); }

}  // namespace vuzo
