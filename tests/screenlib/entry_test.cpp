// Date and amount entry in place, driven by keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_console.h"
#include "screenlib/entry.h"
#include "screenlib/keys.h"
#include "support/scripted_run.h"

namespace {

namespace k = platform::keys;
using testing_support::Row;

// The texts end in a blank that belongs to the comparison: the month message fills columns 1 to 37
// and the last of them is blank.
const std::string kMonthMessage = "Month input is in-valid ... re-enter ";
const std::string kDayMessage = "Day input is in-valid ... re-enter ";
const std::string kYearMessage = "Year input is in-valid ... re-enter ";

// Gives each test its own scripted console and a filled key code table, with the cursor where the
// field is to start. Tests that run many cases make a fresh ScriptedRun for each, so beeps, screen
// and unread keys do not carry over, and share just the table.
class EntryTest : public ::testing::Test {
 protected:
  EntryTest() {
    screenlib::InitKeyCodes(table);
    // Both entry routines draw at the cursor, so this place fixes the columns tested below: a date
    // takes 20 to 27, with slashes in 22 and 25.
    run.Screen().Locate(10, 20);
  }
  platform::Screen& screen() { return run.Screen(); }
  std::string Date() { return screenlib::InputDate(run.P(), table); }
  std::string Amount(int n) { return screenlib::InputAmount(run.P(), table, n); }
  int Beeps() { return run.Console().Beeps(); }

  testing_support::ScriptedRun run;
  screenlib::KeyCodeTable table;
};

// The sixth digit completes the date, so no Enter is typed and none is waited for. Column 22 holds
// a slash, which shows that the fixed parts of the field take the current colours too.
TEST_F(EntryTest, DateEndsAfterTheSixthDigitWithoutEnter) {
  screen().Color(14, 1);
  run.Console().Type("123195");
  EXPECT_EQ(Date(), "12/31/95");
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
  EXPECT_EQ(Row(screen(), 10, 20, 27), "12/31/95");
  EXPECT_EQ(screen().At(10, 22).fg, 14);
  EXPECT_EQ(screen().At(10, 22).bg, 1);
  EXPECT_TRUE(screen().CursorVisible());
  EXPECT_EQ(Beeps(), 0);
}

// The parts are checked for range, and when several fail the message of the last one stands:
// 133200 has month 13, day 32 and year 00, and the year is reported. A year of 00 is refused while
// 01 passes.
TEST_F(EntryTest, DateValidation) {
  struct Case {
    std::string digits;
    std::string result;   // when it passes; empty when it fails
    std::string message;  // on row 23 when it fails
  };
  const std::vector<Case> cases = {
      {"023195", "02/31/95", ""},  // the day is not compared with the month
      {"010101", "01/01/01", ""},   {"130195", "", kMonthMessage}, {"000195", "", kMonthMessage},
      {"123295", "", kDayMessage},  {"120095", "", kDayMessage},   {"122500", "", kYearMessage},
      {"133200", "", kYearMessage},  // all three fail: the year is reported
      {"133295", "", kDayMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    testing_support::ScriptedRun fresh;
    fresh.Screen().Locate(10, 20);
    fresh.Console().Type(c.digits);
    // A refused date makes InputDate ask again, so a failing case needs a further key to get out.
    // Esc ends the second try and leaves the message and the blanked field to be inspected.
    if (c.result.empty()) fresh.Console().Keys({k::kEsc});
    const std::string got = screenlib::InputDate(fresh.P(), table);
    if (c.result.empty()) {
      EXPECT_EQ(got, table.KeyEsc);
      EXPECT_EQ(Row(fresh.Screen(), 23, 1, static_cast<int>(c.message.size())), c.message);
      // The field is shown blank again for the next try, cursor on its start.
      EXPECT_EQ(Row(fresh.Screen(), 10, 20, 27), "  /  /  ");
      EXPECT_EQ(fresh.Screen().Col(), 20);
    } else {
      EXPECT_EQ(got, c.result);
      EXPECT_EQ(Row(fresh.Screen(), 23, 1, 40), std::string(40, ' '));
    }
  }
}

// Month 13 fails on the first try and 12/12/95 passes on the second. The message is still on row
// 23 afterwards, so clearing it is left to the caller.
TEST_F(EntryTest, DateMessageStaysOnTheNextTryAndAfterAcceptance) {
  run.Console().Type("131295");
  run.Console().Type("121295");
  EXPECT_EQ(Date(), "12/12/95");
  EXPECT_EQ(Row(screen(), 23, 1, 37), kMonthMessage);
  EXPECT_EQ(Row(screen(), 10, 20, 27), "12/12/95");
}

// Enter ends the entry just when no digit stands in the field, including after all were erased;
// otherwise it beeps and the entry goes on. The character < erases like Backspace and is silent.
// In the last case a, the slash and F1 each beep once, since the slashes are not typed.
TEST_F(EntryTest, DateEnterAndEsc) {
  struct Case {
    std::vector<std::string> keys;
    std::string result;
    int beeps;
  };
  const std::vector<Case> cases = {
      {{k::kEnter}, k::kEnter, 0},
      {{"1", "2", k::kBackspace, k::kBackspace, k::kEnter}, k::kEnter, 0},
      {{"1", "2", "<", "<", k::kEnter}, k::kEnter, 0},
      {{"1", "2", k::kEnter, k::kEsc}, k::kEsc, 1},  // Enter inside the date beeps
      {{"1", "2", "3", "1", k::kEsc}, k::kEsc, 0},
      {{"a", "/", k::F(1), k::kEsc}, k::kEsc, 3},  // other keys beep
  };
  for (const auto& c : cases) {
    testing_support::ScriptedRun fresh;
    fresh.Keys(c.keys);
    EXPECT_EQ(screenlib::InputDate(fresh.P(), table), c.result);
    EXPECT_EQ(fresh.Console().Beeps(), c.beeps);
    EXPECT_EQ(fresh.Console().KeysLeft(), 0u);
  }
}

TEST_F(EntryTest, BackspaceAtTheFirstPlaceChangesNothing) {
  run.Keys({k::kBackspace, "<", k::kEsc});
  EXPECT_EQ(Date(), table.KeyEsc);
  EXPECT_EQ(Row(screen(), 10, 20, 27), "  /  /  ");
  EXPECT_EQ(screen().Row(), 10);
  EXPECT_EQ(screen().Col(), 20);
  EXPECT_EQ(Beeps(), 0);
}

// After 1 and 2 the cursor has already passed the slash and stands in column 23. Backspace must
// step over the slash, blank column 21 and keep the slash on the screen.
TEST_F(EntryTest, BackspaceBehindASlashRewritesTheSlash) {
  run.Keys({"1", "2", k::kBackspace, k::kEsc});
  EXPECT_EQ(Date(), table.KeyEsc);
  EXPECT_EQ(Row(screen(), 10, 20, 27), "1 /  /  ");
  EXPECT_EQ(screen().Col(), 21);
}

// The 9 stands in column 26 and the cursor in 27. No slash lies between, so this is a plain step
// back by one.
TEST_F(EntryTest, BackspaceInsideAPartBlanksOneDigit) {
  run.Keys({"1", "2", "3", "1", "9", k::kBackspace, k::kEsc});
  EXPECT_EQ(Date(), table.KeyEsc);
  EXPECT_EQ(Row(screen(), 10, 20, 27), "12/31/  ");
  EXPECT_EQ(screen().Col(), 26);
}

// Traced: 19 loses its 9 and becomes 12, then 31 is typed and erased, then 30 and 95 follow.
// Erased digits must not count towards the six, or the entry would end before the 95.
TEST_F(EntryTest, ErasedDigitsAreTypedOver) {
  run.Keys({"1", "9", k::kBackspace, "2", "3", "1", k::kBackspace, k::kBackspace, "3", "0", "9", "5"});
  EXPECT_EQ(Date(), "12/30/95");
  EXPECT_EQ(Row(screen(), 10, 20, 27), "12/30/95");
}

// Characters enter from the right: 1, 2, 3 shows ". 1", then ".12", then "1.23". Leading blanks
// are cut from the result but a blank behind the point stays, so 5 gives ". 5" and Enter alone
// gives a point with two blanks, not the Enter key. The minus sign is taken like a digit in any
// place, hence "---.--". A width of 0 counts as 1 and ends after three keys.
TEST_F(EntryTest, AmountKeySequences) {
  struct Case {
    int places;
    std::vector<std::string> keys;
    std::string result;
    int beeps;
  };
  const std::vector<Case> cases = {
      {3, {"1", "2", "3", k::kEnter}, "1.23", 0},
      {3, {"1", "2", "3", "4", "5"}, "123.45", 0},  // ends by itself after n + 2 keys
      {3, {"5", k::kEnter}, ". 5", 0},
      {3, {k::kEnter}, ".  ", 0},
      {3, {"-", "5", "0", k::kEnter}, "-.50", 0},
      {2, {"3", "0", "4", "5"}, "30.45", 0},
      {3, {"1", "2", k::kEsc}, k::kEsc, 0},
      {3, {"1", k::kBackspace, "x", ".", k::kLeft, "2", k::kEnter}, ".12", 4},  // no Backspace in the field
      {3, {"-", "-", "-", "-", "-"}, "---.--", 0},
      {0, {"1", "2", "3"}, "1.23", 0},  // a width below 1 is taken as 1
      {-5, {"4", k::kEnter}, ". 4", 0},
  };
  for (const auto& c : cases) {
    testing_support::ScriptedRun fresh;
    fresh.Keys(c.keys);
    EXPECT_EQ(screenlib::InputAmount(fresh.P(), table, c.places), c.result);
    EXPECT_EQ(fresh.Console().Beeps(), c.beeps);
    EXPECT_EQ(fresh.Console().KeysLeft(), 0u);
  }
}

// Three whole places, the point and two decimals fill columns 20 to 25. The cursor waits behind
// the field in column 26 however many digits were typed, because the digits move and the cursor
// does not.
TEST_F(EntryTest, AmountFieldIsRedrawnInPlace) {
  screen().Color(15, 4);
  run.Keys({"1", "2", k::kEsc});
  EXPECT_EQ(Amount(3), table.KeyEsc);
  EXPECT_EQ(Row(screen(), 10, 20, 25), "   .12");
  EXPECT_EQ(screen().At(10, 25).fg, 15);
  EXPECT_EQ(screen().At(10, 25).bg, 4);
  EXPECT_EQ(screen().Row(), 10);
  EXPECT_EQ(screen().Col(), 26);
  EXPECT_TRUE(screen().CursorVisible());
}

// Two whole places, the point and two decimals make five columns, 20 to 24, so the cursor stands
// in 25.
TEST_F(EntryTest, AmountFieldStartsBlankWithThePoint) {
  run.Keys({k::kEsc});
  EXPECT_EQ(Amount(2), table.KeyEsc);
  EXPECT_EQ(Row(screen(), 10, 20, 24), "  .  ");
  EXPECT_EQ(screen().Col(), 25);
}

// The field is four columns wide, 20 to 23, with the cursor in 24. The fifth character compared is
// the blank behind the field.
TEST_F(EntryTest, AmountFieldBelowOneWholePlaceHasOne) {
  run.Keys({k::kEsc});
  EXPECT_EQ(Amount(0), table.KeyEsc);
  EXPECT_EQ(Row(screen(), 10, 20, 24), " .   ");
  EXPECT_EQ(screen().Col(), 24);
}

}  // namespace
