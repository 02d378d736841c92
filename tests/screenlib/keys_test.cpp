// Key codes, the waits and the field reader, driven through the scripted console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_console.h"
#include "screenlib/keys.h"
#include "support/scripted_run.h"

namespace {

namespace k = platform::keys;
using testing_support::Row;

// The table is empty of meaning until InitKeyCodes has run, so the constructor fills it before any
// test body. Read returns either typed text or the code of the key that ended it.
class KeysTest : public ::testing::Test {
 protected:
  KeysTest() { screenlib::InitKeyCodes(table); }
  platform::Platform& pf() { return run.P(); }
  platform::Screen& screen() { return run.Screen(); }
  std::string Read() { return screenlib::ReadKeyOrText(pf(), table); }

  testing_support::ScriptedRun run;
  screenlib::KeyCodeTable table;
};

TEST_F(KeysTest, TableHoldsThePcKeyTexts) {
  struct Case {
    // A pointer to member lets one loop name each table entry together with its expected text; the
    // value is read through table.*c.entry.
    std::string screenlib::KeyCodeTable::*entry;
    std::string text;
  };
  // The character 0 is added by count, because a literal beginning with it would give an empty
  // string. The key Up is the two characters 0 and 72.
  auto ext = [](int scan) { return std::string(1, '\0') + static_cast<char>(scan); };
  const std::vector<Case> cases = {
      {&screenlib::KeyCodeTable::KeyUp, ext(72)},     {&screenlib::KeyCodeTable::KeyLeft, ext(75)},
      {&screenlib::KeyCodeTable::KeyDown, ext(80)},   {&screenlib::KeyCodeTable::KeyRight, ext(77)},
      {&screenlib::KeyCodeTable::KeyPgUp, ext(73)},   {&screenlib::KeyCodeTable::KeyPgDn, ext(81)},
      {&screenlib::KeyCodeTable::KeyEsc, "\x1b"},     {&screenlib::KeyCodeTable::KeyEnter, "\r"},
      {&screenlib::KeyCodeTable::KeyBackspace, "\b"}, {&screenlib::KeyCodeTable::KeyIns, ext(82)},
      {&screenlib::KeyCodeTable::KeyDel, ext(83)},    {&screenlib::KeyCodeTable::KeyHome, ext(71)},
      {&screenlib::KeyCodeTable::KeyEnd, ext(79)},    {&screenlib::KeyCodeTable::KeyF1, ext(59)},
      {&screenlib::KeyCodeTable::KeyF2, ext(60)},     {&screenlib::KeyCodeTable::KeyF3, ext(61)},
      {&screenlib::KeyCodeTable::KeyF4, ext(62)},     {&screenlib::KeyCodeTable::KeyF5, ext(63)},
      {&screenlib::KeyCodeTable::KeyF6, ext(64)},     {&screenlib::KeyCodeTable::KeyF7, ext(65)},
      {&screenlib::KeyCodeTable::KeyF8, ext(66)},     {&screenlib::KeyCodeTable::KeyF9, ext(67)},
      {&screenlib::KeyCodeTable::KeyF10, ext(68)},
  };
  for (const auto& c : cases) EXPECT_EQ(table.*c.entry, c.text);
}

// WaitAnyKey uses up its key, so the next wait gets a and not Up again. In the second part the
// Enter that ends x is taken too; if it stayed queued, the second read would return KeyEnter
// instead of yz.
TEST_F(KeysTest, WaitsTakeKeysInTheOrderTyped) {
  run.Keys({k::kUp, "a", "b"});
  screenlib::WaitAnyKey(pf());
  EXPECT_EQ(screenlib::WaitKey(pf()), "a");
  EXPECT_EQ(screenlib::WaitKey(pf()), "b");

  run.Keys({"x", k::kEnter, "y", "z", k::kEnter});
  EXPECT_EQ(Read(), "x");
  EXPECT_EQ(Read(), "yz");
}

// Enter has two meanings: with nothing ever typed it returns KeyEnter, but after text that was
// erased it returns the empty text. Backspace on an empty field does not count as typing. The
// characters *, < and ^ end the reading at once like special keys, and the text before them is
// lost. Shift-Tab is not in the table, so its two characters join the text.
TEST_F(KeysTest, ResultsOfKeySequences) {
  struct Case {
    std::vector<std::string> keys;
    std::string result;
  };
  const std::vector<Case> cases = {
      {{k::kEnter}, k::kEnter},                                   // Enter first: KeyEnter
      {{"A", "B", k::kBackspace, k::kBackspace, k::kEnter}, ""},  // everything erased: the empty text
      {{"A", "B", k::kBackspace, k::kEnter}, "A"},
      {{k::kBackspace, "X", k::kEnter}, "X"},
      {{k::kBackspace, k::kEnter}, k::kEnter},  // Backspace with nothing typed sets no flag
      {{"A", "B", k::F(1)}, k::F(1)},
      {{"A", "B", k::kEsc}, k::kEsc},
      {{"A", "B", "*"}, "*"},
      {{"A", "<"}, "<"},
      {{"^"}, "^"},
      {{"a", "b", "c", k::kEnter}, "abc"},  // no case conversion
      {{"1", k::kShiftTab, k::kEnter}, std::string("1") + '\0' + '\x0f'},
  };
  for (const auto& c : cases) {
    testing_support::ScriptedRun fresh;
    fresh.Keys(c.keys);
    EXPECT_EQ(screenlib::ReadKeyOrText(fresh.P(), table), c.result);
    EXPECT_EQ(fresh.Console().KeysLeft(), 0u);
  }
}

// The Q typed first shows that the result is the key alone, without the text before it. That
// reading stops at the special key without Enter is seen from the next round, which starts with
// its own Q.
TEST_F(KeysTest, EveryCursorEditingAndFunctionKeyReturnsAtOnce) {
  const std::vector<std::string> special = {
      table.KeyUp,  table.KeyDown, table.KeyLeft, table.KeyRight, table.KeyPgUp, table.KeyPgDn, table.KeyHome,
      table.KeyEnd, table.KeyIns,  table.KeyDel,  table.KeyF1,    table.KeyF2,   table.KeyF3,   table.KeyF4,
      table.KeyF5,  table.KeyF6,   table.KeyF7,   table.KeyF8,    table.KeyF9,   table.KeyF10};
  for (const auto& key : special) {
    run.Keys({"Q", key});
    EXPECT_EQ(Read(), key);
    EXPECT_TRUE(screenlib::IsKeyCode(table, key));
  }
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
  EXPECT_TRUE(screenlib::IsKeyCode(table, table.KeyEnter));
  EXPECT_TRUE(screenlib::IsKeyCode(table, table.KeyEsc));
  // The characters * and < end a reading but are no key codes, so IsKeyCode cannot be used to ask
  // whether a reading was broken off. Shift-Tab has the form of a key code and is none either.
  for (const std::string& text : std::vector<std::string>{"", "A", "*", "<", "12", std::string("\0\x0f", 2)})
    EXPECT_FALSE(screenlib::IsKeyCode(table, text)) << "typed text is no key code";
}

// The answer of shift-tab, 1 and Enter read through ReadKeyOrText, then as
// WithoutKeyCodes leaves each answer: a code cut short by Backspace (its
// character 0 alone) goes too.
TEST_F(KeysTest, WithoutKeyCodesKeepsOnlyTheTypedCharacters) {
  // Traced: Shift-Tab adds characters 0 and 15, then comes 1, then 0 and 15 again. Backspace
  // removes one character and not one key, so the last 15 goes and its 0 stays behind.
  run.Keys({k::kShiftTab, "1", k::kShiftTab, k::kBackspace, k::kEnter});
  const std::string read = Read();
  EXPECT_EQ(read, k::kShiftTab + "1" + std::string(1, '\0'));
  // Each 0 is removed with the character after it, and a 0 at the end is removed alone. Dropping
  // just the zeros would leave the second halves behind as typed text.
  EXPECT_EQ(screenlib::WithoutKeyCodes(read), "1");
  const struct {
    std::string answer, typed;
  } cases[] = {
      {"", ""},
      {"432", "432"},
      {k::kShiftTab, ""},
      {"4" + k::kShiftTab + "3" + k::kShiftTab, "43"},
      {k::Extended(133) + "2" + k::Extended(119), "2"},  // F11, Ctrl-Home
      {"43" + std::string(1, '\0'), "43"},
  };
  for (const auto& c : cases) EXPECT_EQ(screenlib::WithoutKeyCodes(c.answer), c.typed) << c.answer;
}

// F1 discards the text from the result but not from the screen: AB stays in columns 10 and 11 and
// the cursor in 12. A caller that wants the field clean must clear it.
TEST_F(KeysTest, EchoIsInTheColoursInForceAndStaysWhenASpecialKeyEnds) {
  screen().Color(14, 1);
  screen().Locate(5, 10);
  run.Keys({"A", "B", k::F(1)});
  EXPECT_EQ(Read(), k::F(1));
  EXPECT_EQ(Row(screen(), 5, 10, 11), "AB");
  EXPECT_EQ(screen().At(5, 10).fg, 14);
  EXPECT_EQ(screen().At(5, 11).bg, 1);
  EXPECT_EQ(screen().Col(), 12);
}

TEST_F(KeysTest, BackspaceBlanksTheLastCharacterAndLeavesTheCursorOnIt) {
  screen().Locate(5, 10);
  run.Keys({"A", "B", k::kBackspace, k::kEnter});
  EXPECT_EQ(Read(), "A");
  EXPECT_EQ(Row(screen(), 5, 10, 11), "A ");
  EXPECT_EQ(screen().Row(), 5);
  EXPECT_EQ(screen().Col(), 11);
}

// The prompt ends in column 7, just left of the cursor. Backspace must go by the count of typed
// characters and not by the column, or it would eat the prompt.
TEST_F(KeysTest, BackspaceWithNothingTypedChangesNothing) {
  screen().Locate(5, 1);
  screen().Print("prompt:");
  // This is a copy and not a reference, so it keeps the screen as it was before the keys are read.
  const platform::Screen before = screen();
  run.Keys({k::kBackspace, k::kEsc});
  EXPECT_EQ(Read(), table.KeyEsc);
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(screen().At(r, c), before.At(r, c)) << r << "," << c;
  EXPECT_EQ(screen().Row(), 5);
  EXPECT_EQ(screen().Col(), 8);
}

// A and B fill columns 79 and 80 and C goes to row 6, column 1. Its Backspace blanks that place
// and stays there.
TEST_F(KeysTest, EchoRunsOnToTheNextRowAndBackspaceFollowsIt) {
  screen().Locate(5, 79);
  run.Keys({"A", "B", "C", k::kBackspace, k::kEnter});
  EXPECT_EQ(Read(), "AB");
  EXPECT_EQ(Row(screen(), 5, 79, 80), "AB");
  EXPECT_EQ(screen().CharAt(6, 1), ' ');
  EXPECT_EQ(screen().Row(), 6);
  EXPECT_EQ(screen().Col(), 1);
}

// Backspace does not climb back to the row above, so text and screen part here: the result is
// empty while A is still visible in row 5, column 80.
TEST_F(KeysTest, BackspaceInColumnOneDropsTheCharacterOnly) {
  screen().Locate(5, 80);
  run.Keys({"A", "B", k::kBackspace, k::kBackspace, k::kEnter});
  // B went to row 6, column 1; its Backspace leaves the cursor in column 1,
  // where the next Backspace drops A without touching the screen.
  EXPECT_EQ(Read(), "");
  EXPECT_EQ(screen().CharAt(5, 80), 'A');
  EXPECT_EQ(screen().CharAt(6, 1), ' ');
  EXPECT_EQ(screen().Row(), 6);
  EXPECT_EQ(screen().Col(), 1);
}

// B has just filled column 80 and nothing has been written on row 6 yet. Backspace must therefore
// blank column 80 and let C take its place; treating the cursor as already on row 6 would leave B
// on the screen and put C below it.
TEST_F(KeysTest, BackspaceAfterColumnEightyBlanksColumnEighty) {
  screen().Locate(5, 79);
  run.Keys({"A", "B", k::kBackspace, "C", k::kEnter});
  EXPECT_EQ(Read(), "AC");
  EXPECT_EQ(Row(screen(), 5, 79, 80), "AC");
  EXPECT_EQ(screen().CharAt(6, 1), ' ');
}

// Shift-Tab is echoed as characters 0 and 15 in columns 3 and 4. Backspace blanks column 4 and
// removes the 15, so the answer is the single character 0, the leftover that WithoutKeyCodes
// removes.
TEST_F(KeysTest, TwoCharacterKeyOutsideTheTableIsEchoedAsTwoCharacters) {
  screen().Locate(3, 3);
  run.Keys({k::kShiftTab, k::kBackspace, k::kEnter});
  EXPECT_EQ(Read(), std::string(1, '\0'));
  EXPECT_EQ(screen().CharAt(3, 3), 0);
  EXPECT_EQ(screen().CharAt(3, 4), ' ');
  EXPECT_EQ(screen().Col(), 4);
}

}  // namespace
