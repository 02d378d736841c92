#include "vuzo/racelines/entry_items.h"

#include "platform/slot.h"
#include "platform/text.h"
#include "screenlib/entry.h"
#include "screenlib/keys.h"
#include "screenlib/message_box.h"
#include "vuzo/racelines/fill.h"
#include "vuzo/state/codes.h"

namespace vuzo {

namespace item = data::item;

namespace {

// The first character of a text, or the empty text.
std::string_view First(const std::string& s) { return std::string_view(s).substr(0, 1); }

// What one item's check works on.
struct Check {
  platform::Platform& pf;
  VuzoState& st;
  int item;
  std::string& text;  // the item as EntryField holds it
  bool entry;         // the entry's rules, not the correction's

  double Value() const { return platform::NumericValue(text); }
  ItemVerdict Refuse(int message) const {
    screenlib::ShowMessage(pf, message);
    return ItemVerdict::Refused;
  }
  ItemVerdict Reprint() const {
    PrintItem(pf, item, text);
    return ItemVerdict::Accepted;
  }
  ItemVerdict End() const {
    st.StatusCode = status::kEndedAtEmptyItem;
    return ItemVerdict::Ended;
  }
};

// Item 1: refused when some index name contains it; Enter alone ends the
// entry; else it becomes CurrentName.
ItemVerdict CheckName(const Check& c) {
  c.st.StatusCode = status::kNone;
  CheckNameInIndex(c.pf, c.st);
  if (c.st.StatusCode == status::kCancelled) return c.Refuse(msg::kNameExists);
  if (First(c.text) == c.st.KeyCodeTable.KeyEnter) return c.End();
  PrintItem(c.pf, item::kName, c.text);
  c.st.Walk.CurrentName = platform::FitText(c.text, 18);
  return ItemVerdict::Accepted;
}

// Item 2, in the entry: refused, after a beep, when it is 0 (also nothing
// or no number) or a value that no kennel number can hold.
ItemVerdict CheckKennelNumber(const Check& c) {
  if (!c.entry) return ItemVerdict::Accepted;
  if (c.Value() == 0 || !data::KennelNumberOf(c.text)) {
    c.pf.Beep();
    return c.Refuse(msg::kKennelNumber);
  }
  return ItemVerdict::Accepted;
}

// Item 3: Enter before any digit ends the entry once the greyhound has a
// line; a new greyhound's first line needs its date, so it is asked again.
ItemVerdict CheckRaceDate(const Check& c) {
  if (First(c.text) != c.st.KeyCodeTable.KeyEnter) return ItemVerdict::Accepted;
  if (c.st.Walk.LineCount >= 1) return c.End();
  return ItemVerdict::Refused;
}

// Item 4, in the entry: 1 to 24.
ItemVerdict CheckRaceNumber(const Check& c) {
  if (c.entry && (c.Value() < 1 || c.Value() > 24)) return c.Refuse(msg::kRaceNumberRange);
  return ItemVerdict::Accepted;
}

ItemVerdict CheckPostToFinish(const Check& c) {
  if (c.text.size() > 5) return c.Refuse(msg::kPostToFinish);
  return ItemVerdict::Accepted;
}

// Item 6: at most 40; a winner's (finish place "1" in item 5) gets its "-".
ItemVerdict CheckLengthWonBy(const Check& c) {
  if (c.Value() > 40) return c.Refuse(msg::kLengthWonBy);
  const std::string& calls = c.st.EntryField[item::kPostToFinish];
  if (calls.size() >= 5 && calls[4] == '1') {
    c.text = "-" + c.text;
    return c.Reprint();
  }
  return ItemVerdict::Accepted;
}

ItemVerdict CheckRunningTime(const Check& c) {
  if (c.Value() > 51 || c.Value() < 10) return c.Refuse(msg::kRunningTime);
  return ItemVerdict::Accepted;
}

ItemVerdict CheckGrade(const Check& c) {
  c.text = platform::UpperCase(c.text);
  return c.Reprint();
}

// Item 10: I, M or O by its first character; the entry offers the default
// for Enter alone and shows the item again.
ItemVerdict CheckTrackPref(const Check& c) {
  c.text = platform::UpperCase(c.text);
  if (c.entry && First(c.text) == c.st.KeyCodeTable.KeyEnter)
    c.text = platform::UpperCase(c.st.DefaultTrackPref);
  if (!platform::Contains("IMOimo", First(c.text))) return c.Refuse(msg::kTrackPref);
  if (c.entry) return c.Reprint();
  return ItemVerdict::Accepted;
}

ItemVerdict CheckCourse(const Check& c) {
  if (!platform::Contains("1357", c.text)) return c.Refuse(msg::kCourseCodes);
  return ItemVerdict::Accepted;
}

// Item 12: upper-cased (and, in the entry, shown so) before its check.
ItemVerdict CheckPerformance(const Check& c) {
  c.text = platform::UpperCase(c.text);
  if (c.entry) PrintItem(c.pf, item::kPerformance, c.text);
  if (!platform::Contains("NEMAS", c.text)) return c.Refuse(msg::kPerformances);
  return ItemVerdict::Accepted;
}

}  // namespace

ScreenPlace ItemPlace(int n) {
  switch (n) {
    case item::kCourse: return {8, 64};
    case item::kPerformance: return {9, 64};
    case item::kComments: return {10, 59};
    case item::kStarts: return {6, 52};
    case item::kWins: return {6, 60};
    case item::kPlaces: return {6, 67};
    case item::kShows: return {6, 73};
    default: return {n + 2, 30};
  }
}

void PrintItem(platform::Platform& pf, int n, std::string_view text) {
  const ScreenPlace at = ItemPlace(n);
  pf.PrintLineAt(at.row, at.col, text);
}

void PrintStoredItem(platform::Platform& pf, int n, std::string_view text) {
  const ScreenPlace at = ItemPlace(n);
  pf.Locate(at.row, at.col);
  pf.screen.PrintGlyphs(text);
  pf.screen.NewLine();
}

void PrintCareerTotals(platform::Platform& pf, VuzoState& st) {
  for (int t = item::kStarts; t <= item::kShows; ++t) {
    PrintItem(pf, t, platform::FormatInteger(data::CareerTotal(st.Walk, t)));
  }
}

std::string ReadItem(platform::Platform& pf, VuzoState& st, int n) {
  const ScreenPlace at = ItemPlace(n);
  pf.screen.ShowCursor(true);
  pf.PrintAt(at.row, at.col, std::string(15, ' '));
  pf.Locate(at.row, at.col);
  std::string answer;
  if (n == item::kRaceDate) {
    answer = screenlib::InputDate(pf, st.KeyCodeTable);
  } else if (n == item::kRunningTime || n == item::kOdds) {
    answer = screenlib::InputAmount(pf, st.KeyCodeTable, 3);
  } else {
    answer = screenlib::ReadKeyOrText(pf, st.KeyCodeTable);
  }
  st.EntryField[platform::Slot(n)] = answer;
  return answer;
}

void ReadTotal(platform::Platform& pf, VuzoState& st, int total, bool blankFirst) {
  const ScreenPlace at = ItemPlace(total);
  if (blankFirst) {
    pf.PrintAt(at.row, at.col, "   ");
  }
  pf.Locate(at.row, at.col);
  data::CareerTotal(st.Walk, total) = pf.keyboard.NumberInput();
}

void ToggleTag(platform::Platform& pf, VuzoState& st) {
  std::string& tag = st.EntryField[item::kTag];
  tag.assign(1, tag == "*" ? ' ' : '*');
  pf.PrintAt(kTagPlace.row, kTagPlace.col, tag);
}

ItemKey ClassifyAnswer(const VuzoState& st, const std::string& answer) {
  if (answer == st.KeyCodeTable.KeyEsc) return ItemKey::Esc;
  // The whole answer has to match, so "<A" counts as a value.
  if (answer == "<" || answer == st.KeyCodeTable.KeyUp) return ItemKey::Back;
  if (answer == "*") return ItemKey::First;
  return ItemKey::Value;
}

ItemVerdict CheckItem(platform::Platform& pf, VuzoState& st, int n, ItemRules rules) {
  std::string& text = st.EntryField[platform::Slot(n)];
  // Enter with nothing typed at an item that keeps any text stores the
  // empty text, not the Enter character.
  if (data::KeepsAnyText(n) && text == st.KeyCodeTable.KeyEnter) text.clear();
  const Check c{pf, st, n, text, rules == ItemRules::Entry};
  switch (n) {
    case item::kName: return CheckName(c);
    case item::kKennelNumber: return CheckKennelNumber(c);
    case item::kRaceDate: return CheckRaceDate(c);
    case item::kRaceNumber: return CheckRaceNumber(c);
    case item::kPostToFinish: return CheckPostToFinish(c);
    case item::kLengthWonBy: return CheckLengthWonBy(c);
    case item::kRunningTime: return CheckRunningTime(c);
    case item::kGrade: return CheckGrade(c);
    case item::kTrackPref: return CheckTrackPref(c);
    case item::kCourse: return CheckCourse(c);
    case item::kPerformance: return CheckPerformance(c);
    default: return ItemVerdict::Accepted;  // odds and comments: free text
  }
}

}  // namespace vuzo
