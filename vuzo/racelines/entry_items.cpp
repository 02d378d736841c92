/*
 * Places, reads and checks the numbered items of the greyhound screen. ReadItem stores the raw
 * answer in EntryField, ClassifyAnswer tells navigation keys from values, and CheckItem then
 * validates and normalises the stored text in place. The order matters: a key such as "<" is
 * stored like any other answer, so it has to be classified before it is checked. The outcome is an
 * ItemVerdict, with StatusCode also set for items 1 and 3.
 */
#include "vuzo/racelines/entry_items.h"

#include "platform/text.h"
#include "screenlib/entry.h"
#include "screenlib/keys.h"
#include "screenlib/message_box.h"
#include "vuzo/racelines/fill.h"

namespace vuzo {

namespace {
// The first character of a text, or the empty text.
std::string_view First(const std::string& s) { return std::string_view(s).substr(0, 1); }

ItemVerdict Refuse(platform::Platform& pf, int message) {
  screenlib::ShowMessage(pf, message);
  return ItemVerdict::Refused;
}
}  // namespace

ScreenPlace ItemPlace(int item) {
  switch (item) {
    case 11: return {8, 64};
    case 12: return {9, 64};
    case 13: return {10, 59};
    case 14: return {6, 52};
    case 15: return {6, 60};
    case 16: return {6, 67};
    case 17: return {6, 73};
    // Items 1 to 10 stand on rows 3 to 12. These places have to agree with the labels that
    // DrawGreyhoundScreen prints.
    default: return {item + 2, 30};
  }
}

void PrintItem(platform::Platform& pf, int item, std::string_view text) {
  const ScreenPlace at = ItemPlace(item);
  pf.Locate(at.row, at.col);
  pf.screen.PrintLine(text);
}

std::string ReadItem(platform::Platform& pf, VuzoState& st, int item) {
  const ScreenPlace at = ItemPlace(item);
  pf.screen.ShowCursor(true);
  pf.Locate(at.row, at.col);
  // Wipes the previous answer, which a shorter new one would not cover; the cursor then has to be
  // put back.
  pf.screen.Print(std::string(15, ' '));
  pf.Locate(at.row, at.col);
  std::string answer;
  if (item == 3) {
    answer = screenlib::InputDate(pf, st.KeyCodeTable);
  } else if (item == 7 || item == 9) {
    answer = screenlib::InputAmount(pf, st.KeyCodeTable, 3);
  } else {
    answer = screenlib::ReadKeyOrText(pf, st.KeyCodeTable);
  }
  // The stored item is replaced even when the answer is Esc or a navigation key, so the earlier
  // value is gone by then.
  st.EntryField[item] = answer;
  return answer;
}

ItemKey ClassifyAnswer(const VuzoState& st, const std::string& answer) {
  if (answer == st.KeyCodeTable.KeyEsc) return ItemKey::Esc;
  // The whole answer has to match, so "<A" counts as a value.
  if (answer == "<" || answer == st.KeyCodeTable.KeyUp) return ItemKey::Back;
  if (answer == "*") return ItemKey::First;
  return ItemKey::Value;
}

ItemVerdict CheckItem(platform::Platform& pf, VuzoState& st, int item, ItemRules rules) {
  const bool entry = rules == ItemRules::Entry;
  // A reference into EntryField, so each change below is kept at once. The number in value is
  // taken now and does not follow later changes to the text.
  std::string& text = st.EntryField[item];
  const double value = platform::NumericValue(text);
  // Enter with nothing typed at an item that keeps its text stores the
  // empty text, not the Enter character.
  if ((item == 2 || item == 4 || item == 5 || item == 6 || item == 8 || item == 13) &&
      text == st.KeyCodeTable.KeyEnter) {
    text.clear();
  }
  switch (item) {
    case 1:
      st.StatusCode = 0;
      CheckNameInIndex(pf, st);
      // The lookup matches parts of names, so a new name ROCK is refused while ROCKET is in the
      // index.
      if (st.StatusCode == -1) return Refuse(pf, 1);
      if (First(text) == "\r") {
        st.StatusCode = 1;
        return ItemVerdict::Ended;
      }
      PrintItem(pf, 1, text);
      st.Walk.CurrentName = platform::FitText(text, 18);
      return ItemVerdict::Accepted;
    case 2: {
      if (!entry) return ItemVerdict::Accepted;
      // A value that no kennel number can hold is refused like 0.
      auto kennel = platform::ToInt16(value);
      if (value == 0 || !kennel) {
        pf.Beep();
        return Refuse(pf, 81);
      }
      return ItemVerdict::Accepted;
    }
    case 3:
      if (First(text) == "\r") {
        if (st.Walk.LineCount >= 1) {
          st.StatusCode = 1;
          return ItemVerdict::Ended;
        }
        // A new greyhound's first line needs its date: ask it again.
        return ItemVerdict::Refused;
      }
      return ItemVerdict::Accepted;
    case 4:
      // Races 1 and 24 are both accepted; the correction rules let any value through.
      if (entry && (value < 1 || value > 24)) return Refuse(pf, 80);
      return ItemVerdict::Accepted;
    case 5:
      if (text.size() > 5) return Refuse(pf, 4);
      return ItemVerdict::Accepted;
    case 6:
      if (value > 40) return Refuse(pf, 5);
      // The fifth character of item 5 decides: with "43211" there, lengths of "3.5" become "-3.5".
      // Item 5 therefore has to be settled before item 6, and the size test guards the index
      // against a shorter text.
      if (st.EntryField[5].size() >= 5 && st.EntryField[5][4] == '1') {
        text = "-" + text;
        PrintItem(pf, 6, text);
      }
      return ItemVerdict::Accepted;
    case 7:
      // Both limits are accepted, so 10 and 51 pass.
      if (value > 51 || value < 10) return Refuse(pf, 3);
      return ItemVerdict::Accepted;
    case 8:
      text = platform::UpperCase(text);
      PrintItem(pf, 8, text);
      return ItemVerdict::Accepted;
    case 10:
      text = platform::UpperCase(text);
      // The default is put in before the test below, so it is checked too: a blank default is
      // refused with message 13.
      if (entry && First(text) == "\r") text = platform::UpperCase(st.DefaultTrackPref);
      if (!platform::Contains("IMOimo", First(text))) return Refuse(pf, 13);
      if (entry) PrintItem(pf, 10, text);
      return ItemVerdict::Accepted;
    case 11:
      if (!platform::Contains("1357", text)) return Refuse(pf, 20);
      return ItemVerdict::Accepted;
    case 12:
      text = platform::UpperCase(text);
      if (entry) PrintItem(pf, 12, text);
      if (!platform::Contains("NEMAS", text)) return Refuse(pf, 25);
      return ItemVerdict::Accepted;
    default:  // 9 and 13: free text
      return ItemVerdict::Accepted;
  }
}

}  // namespace vuzo
