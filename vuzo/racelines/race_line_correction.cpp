// Entry C: correcting a greyhound's race lines in place on the greyhound
// screen. A chosen line is loaded into the entry items and the totals,
// changed item by item, and written back at its own record; nothing is
// appended and dog.idx is only read.
#include "vuzo/racelines/race_line_correction.h"

#include <string>

#include "data/chain.h"
#include "data/race_line_items.h"
#include "data/record_files.h"
#include "data/walk_state.h"
#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/keys.h"
#include "screenlib/windows.h"
#include "vuzo/racelines/entry_items.h"
#include "vuzo/racelines/greyhound_screen.h"
#include "vuzo/state/codes.h"

namespace vuzo {

namespace item = data::item;

namespace {

const char kPrompt[] = "Press [F1]=Accept,[F3=Delete Dog,[Esc]=Cancel, 'T'ag, or # to Modify : ";

// How an item pass or a save ends.
enum class Next { Prompt, Leave };

// The amount entry's field when nothing was typed.
const char kEmptyAmount[] = ".  ";

// Enter with nothing typed at an item that would keep it: the answer stands
// for "no change", not for a value.
bool NothingTyped(const VuzoState& st, int n, const std::string& answer) {
  if (data::KeepsAnyText(n)) return answer == st.KeyCodeTable.KeyEnter;
  return n == item::kOdds && answer == kEmptyAmount;
}

// The chosen line's fields into the items, the tag and the totals.
void LoadItems(VuzoState& st) {
  data::LoadItems(st.RaceLineBuffer, st.EntryField);
  data::TakeCareerTotals(st.Walk, st.RaceLineBuffer);
}

// The items, the tag and the totals back into the line; name, year,
// nextLine, priorFirstLine and the unused and reserved bytes stay as read.
// False when item 2's value does not fit a kennel number (error 6 raised).
bool StoreItems(platform::Platform& pf, VuzoState& st) {
  auto kennel = data::KennelNumberOf(st.EntryField[item::kKennelNumber]);
  if (!kennel) {
    pf.errors.Raise(platform::err::kOverflow);
    return false;
  }
  data::RaceLine& l = st.RaceLineBuffer;
  l.kennelNumber = *kennel;
  data::StoreItemTexts(st.EntryField, l);
  data::PutCareerTotals(st.Walk, l);
  return true;
}

// Items are read from item `p` on until one passes its check (then the
// prompt comes again), or the correction ends (Esc, or Enter alone at item 1
// or at the date). Enter alone and the step-back keys leave an item as it
// stood when the pass began, so that the save never writes a key's character
// or a value its check refused into the line.
Next ItemPass(platform::Platform& pf, VuzoState& st, int p) {
  const auto held = st.EntryField;
  for (;;) {
    if (p < 1) p = 1;
    const std::string& before = held[platform::Slot(p)];
    const std::string answer = ReadItem(pf, st, p);
    const ItemKey key = ClassifyAnswer(st, answer);
    switch (key) {
      case ItemKey::Esc: st.StatusCode = status::kCancelled; return Next::Leave;
      case ItemKey::Back:
      case ItemKey::First:
        st.EntryField[platform::Slot(p)] = before;
        PrintStoredItem(pf, p, before);
        p = key == ItemKey::First ? 1 : p - 1;
        continue;
      case ItemKey::Value: break;
    }
    if (NothingTyped(st, p, answer)) {
      st.EntryField[platform::Slot(p)] = before;
      PrintStoredItem(pf, p, before);
      return Next::Prompt;
    }
    switch (CheckItem(pf, st, p, ItemRules::Correction)) {
      case ItemVerdict::Accepted: return Next::Prompt;
      case ItemVerdict::Ended: return Next::Leave;
      case ItemVerdict::Refused: break;
    }
  }
}

// The lines shown again after a save, in chain order from the first line
// for the LineCount lines known; the slots follow the links as they now
// stand. Names are not compared: a line just marked deleted still shows.
void ShowLinesAgain(platform::Platform& pf, VuzoState& st) {
  platform::Screen& s = pf.screen;
  data::RaceLineWalk& w = st.Walk;
  s.SetTextArea(15, 22);
  s.SetForeground(7);
  if (w.LineCount >= 1) {
    data::WalkChain(pf.files, st.RaceLineBuffer, w.CurrentFirstLine, w.LineRecordNumbers, w.LineCount,
                    [&](int k) {
                      PrintRaceLine(s, st.RaceLineBuffer, k);
                      return true;
                    });
  }
  s.ResetTextArea();
}

// The save: the chosen line rewritten at its own record, the items cleared
// and the lines shown again, then the next choice.
void Save(platform::Platform& pf, VuzoState& st) {
  platform::Screen& s = pf.screen;
  s.SetBackground(1);
  for (int r = 21; r <= 24; ++r) {
    pf.PrintAt(r, 1, std::string(78, ' '));
  }
  if (st.ChosenLine == 0) {
    pf.Beep();
    return;
  }
  if (!StoreItems(pf, st)) return;
  if (!data::WriteRaceLine(pf.files, st.RaceLineBuffer,
                           st.Walk.LineRecordNumbers[platform::Slot(st.ChosenLine)]))
    return;
  data::ReopenDogDat(pf.files, st.DataPathPrefix);

  for (std::size_t k = 1; k <= item::kSlots; ++k) st.EntryField[k].clear();
  for (int r = 5; r <= 12; ++r) {
    pf.PrintAt(r, 28, std::string(10, ' '));
  }
  pf.PrintAt(8, 64, "  ");
  pf.PrintAt(9, 64, "  ");
  pf.PrintAt(10, 59, std::string(22, ' '));

  ShowLinesAgain(pf, st);
  ChooseLineToModify(pf, st);
}

}  // namespace

void ChooseLineToModify(platform::Platform& pf, VuzoState& st) {
  pf.PrintAt(22, 15, std::string(40, ' '));
  pf.PrintAt(22, 15, "Enter number of line to modify : ");
  const std::string answer = screenlib::ReadKeyOrText(pf, st.KeyCodeTable);
  const double n = platform::RoundHalfEven(platform::NumericValue(answer));
  // A number beyond the lines shown names no line of this greyhound (its
  // slot may still hold another greyhound's record): no choice either.
  if (answer == st.KeyCodeTable.KeyEsc || n < 1 || n > st.Walk.LineCount) {
    st.ChosenLine = 0;
    st.StatusCode = status::kNoLineChosen;
    return;
  }
  const int chosen = static_cast<int>(n);
  if (chosen == st.Walk.LineCount && st.Walk.LastLineForeign) {
    // The line that ended the walk is another greyhound's: correcting it,
    // deleting it or ending the chain there would damage that greyhound.
    pf.Beep();
    st.ChosenLine = 0;
    st.StatusCode = status::kNoLineChosen;
    return;
  }
  pf.PrintAt(22, 15, std::string(36, ' '));
  if (!data::ReadRaceLine(pf.files, st.RaceLineBuffer, st.Walk.LineRecordNumbers[platform::Slot(chosen)])) {
    // The read failed and the error handler went on: nothing to correct.
    st.ChosenLine = 0;
    st.StatusCode = status::kNoLineChosen;
    return;
  }
  st.ChosenLine = static_cast<std::int16_t>(chosen);
  LoadItems(st);
  for (int i = 1; i <= item::kLastTyped; ++i) PrintStoredItem(pf, i, st.EntryField[platform::Slot(i)]);
  PrintCareerTotals(pf, st);
}

void CorrectRaceLines(platform::Platform& pf, VuzoState& st) {
  platform::Screen& s = pf.screen;
  const screenlib::KeyCodeTable& keys = st.KeyCodeTable;
  st.ReturnToPrompt = 1;
  ChooseLineToModify(pf, st);
  if (st.StatusCode == status::kNoLineChosen) return;
  for (;;) {
    st.ReturnToPrompt = 1;
    screenlib::DrawWindow(s, {.top = 21, .left = 3, .bottom = 23, .right = 78}, {10, 3}, {10, 3},
                          screenlib::Frame::Sunken);
    pf.PrintAt(22, 4, kPrompt);
    s.Color(14, 3);
    const std::string a = screenlib::ReadKeyOrText(pf, keys);
    s.SetBackground(1);

    if (a == "@") {
      st.RaceLineBuffer.nextLine = 0;
      Save(pf, st);
    } else if (a == keys.KeyF3) {
      st.RaceLineBuffer.name = data::kDeletedLineMark;
      Save(pf, st);
    } else if (a == "C" || a == "c" || a == keys.KeyEsc) {
      return;
    } else if (a == "T" || a == "t") {
      ToggleTag(pf, st);
    } else if (a == "A" || a == "a" || a == keys.KeyF1) {
      Save(pf, st);
    } else {
      const double n = platform::RoundHalfEven(platform::NumericValue(a));
      if (n == 0 || n > item::kShows) continue;
      if (n >= item::kStarts) {
        ReadTotal(pf, st, static_cast<int>(n), true);
        continue;
      }
      if (ItemPass(pf, st, n < 1 ? 1 : static_cast<int>(n)) == Next::Leave) return;
    }
  }
}

}  // namespace vuzo
