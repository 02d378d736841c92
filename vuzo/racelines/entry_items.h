#pragma once
// The items of the greyhound screen's line entry: where each is shown, how
// it is read and how it is checked. The line entry and the line correction
// share them; the correction's rules leave out the kennel-number and
// race-number checks, the default track preference and the reprint of
// items 10 and 12. The items' numbers and fields: data/race_line_items.h.
#include <string>
#include <string_view>

#include "data/race_line_items.h"
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

struct ScreenPlace {
  int row;
  int col;
};
// Items 1 to 13 where they are read and shown; 14 to 17 the career totals
// (starts, wins, places, shows) on row 6.
ScreenPlace ItemPlace(int item);
inline constexpr ScreenPlace kTagPlace{5, 28};

// Item `total`, 14 to 17, read with the console's number input at its place
// into its career total; `blankFirst` prints 3 blanks there first.
void ReadTotal(platform::Platform& pf, VuzoState& st, int total, bool blankFirst);

// The NO USE tag toggled between "*" and a blank, and shown at its mark.
void ToggleTag(platform::Platform& pf, VuzoState& st);

// Prints `text` at the item's place in the colours in force, ending the line.
void PrintItem(platform::Platform& pf, int item, std::string_view text);
// A stored value shown at the item's place the same way, its bytes as
// glyphs: the Enter character that older files hold in items that kept it,
// or another control byte of a record, neither moves the cursor over the
// labels nor rings the bell.
void PrintStoredItem(platform::Platform& pf, int item, std::string_view text);
// The walk state's career totals at items 14 to 17, the same way.
void PrintCareerTotals(platform::Platform& pf, VuzoState& st);

// Reads item `item` at its place with its routine: shows the cursor, prints
// 15 blanks there, puts the cursor back and reads (the date entry for item 3,
// the amount entry with 3 whole places for items 7 and 9, ReadKeyOrText for
// the others). The answer is stored in EntryField[item] and returned.
std::string ReadItem(platform::Platform& pf, VuzoState& st, int item);

// What an answer asks for before any check.
enum class ItemKey {
  Esc,    // KeyEsc: leave
  Back,   // "<" or KeyUp: the item before
  First,  // "*": item 1
  Value,  // a value to check
};
ItemKey ClassifyAnswer(const VuzoState& st, const std::string& answer);

enum class ItemRules { Entry, Correction };
enum class ItemVerdict {
  Accepted,
  Refused,  // its message has been shown (for a refused item 3, none)
  Ended,    // Enter with nothing typed at item 1, or at item 3 once there is
            // a line: StatusCode is 1
};

// Checks item `item` as EntryField holds it. May change the item (upper
// case, "-" in front of a winner's lengths, the default track preference,
// Enter with nothing typed at a free-text item becoming the empty text), print
// it again at its place, and set CurrentName (item 1). A refused item has
// shown its message.
ItemVerdict CheckItem(platform::Platform& pf, VuzoState& st, int item, ItemRules rules);

}  // namespace vuzo
