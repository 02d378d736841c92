/*
 * Feeds scripted keystrokes to a Keyboard and checks both what it returns and what its echo leaves
 * on the screen. A test sets up the Screen and queues keys on the console before it calls a
 * reading method, because a read on an empty queue throws ScriptExhausted instead of waiting.
 * Typed lines end in \r, and keys left over stay queued for the next read.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "platform/scripted_console.h"

namespace platform {
namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  ScriptedConsole console;
  Screen screen;
  Keyboard keyboard{console, screen};
};

TEST_F(KeyboardTest, PollShowsTheScreenAndWaitKeyGivesKeysInOrder) {
  screen.Print("prompt");
  console.Keys({keys::kUp, "a"});
  // The length 2 is needed: without it the string would end at its leading zero byte and be empty.
  EXPECT_EQ(keyboard.WaitKey(), std::string("\0H", 2));
  EXPECT_EQ(RowText(console.LastShown(), 1, 1, 6), "prompt");
  EXPECT_EQ(keyboard.Poll(), "a");
  EXPECT_THROW(keyboard.WaitKey(), ScriptExhausted);
}

TEST_F(KeyboardTest, RunningOutOfKeysSaysSoAndShowsTheScreen) {
  screen.Print("Name?");
  try {
    keyboard.WaitKey();
    FAIL();
  } catch (const ScriptExhausted& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("ran out"), std::string::npos) << what;
    EXPECT_NE(what.find("Name?"), std::string::npos) << what;
  }
}

TEST_F(KeyboardTest, KeyTextsOfTheExtendedKeys) {
  // The second byte counts up from ';' (59), so F(10) gives 59 + 9 = 68, which is 'D'.
  EXPECT_EQ(keys::F(1), std::string("\0;", 2));
  EXPECT_EQ(keys::F(10), std::string("\0D", 2));
  EXPECT_EQ(keys::kDel, std::string("\0S", 2));
  EXPECT_EQ(keys::kShiftTab, std::string("\0\x0f", 2));
}

TEST_F(KeyboardTest, LineInputEchoesEditsAndEndsAtEnter) {
  screen.Locate(4, 10);
  screen.Color(14, 1);
  console.Type("abX");
  // Backspace removes the X, and Left changes neither the text nor the place of the next
  // character, so c lands in column 12 behind a and b.
  console.Keys({keys::kBackspace, keys::kLeft, "c", keys::kEnter});
  EXPECT_EQ(keyboard.LineInput(), "abc");
  EXPECT_EQ(RowText(screen, 4, 10, 13), "abc ");
  EXPECT_EQ(screen.At(4, 12), (Cell{'c', 14, 1, false}));
  EXPECT_EQ(screen.Row(), 5);
  EXPECT_EQ(screen.Col(), 1);
}

TEST_F(KeyboardTest, EscErasesTheWholeLine) {
  screen.Locate(2, 1);
  console.Type("wrong");
  console.Keys({keys::kEsc});
  console.Type("ok\r");
  EXPECT_EQ(keyboard.LineInput(), "ok");
  EXPECT_EQ(RowText(screen, 2, 1, 6), "ok    ");
}

TEST_F(KeyboardTest, BackspaceErasesAcrossAWrap) {
  screen.Locate(3, 79);
  console.Type("abc\b\bZ\r");
  EXPECT_EQ(keyboard.LineInput(), "aZ");
  EXPECT_EQ(RowText(screen, 3, 79, 80), "aZ");
  EXPECT_EQ(screen.CharAt(4, 1), ' ');
}

TEST_F(KeyboardTest, ErasingAfterTheEchoScrolledKeepsToTheRightCells) {
  screen.Locate(25, 79);
  // The c wraps off row 25 and scrolls a and b up to row 24, so the three backspaces must follow
  // them there.
  console.Type("abc\b\b\bq\r");
  EXPECT_EQ(keyboard.LineInput(), "q");
  EXPECT_EQ(RowText(screen, 24, 79, 80), "q ");
  EXPECT_EQ(screen.CharAt(25, 1), ' ');
}

TEST_F(KeyboardTest, AnAnswerLongerThanTheTextAreaIsErasedInsideIt) {
  screen.Locate(4, 1);
  screen.Print("HEADER");
  screen.SetTextArea(5, 6);
  // Two rows of 80 hold 160 characters, so 200 scroll the area and Esc has more to erase than is
  // still visible.
  console.Type(std::string(200, 'x'));
  console.Keys({keys::kEsc});
  console.Type("5\r");
  EXPECT_EQ(keyboard.NumberInput(), 5);
  // The row above the area keeps its text; the answer comes back inside.
  EXPECT_EQ(RowText(screen, 4, 1, 7), "HEADER ");
  EXPECT_EQ(RowText(screen, 5, 1, 3), "5  ");
  EXPECT_EQ(RowText(screen, 6, 1, 80), std::string(80, ' '));
}

TEST_F(KeyboardTest, BellsPrintedRingWhenTheProgramNextWaitsForAKey) {
  // The literal is split because \x07b would be read as one hex escape.
  screen.Print(
      "a\x07"
      "b\x07");
  console.Keys({"x", "y"});
  keyboard.WaitKey();
  EXPECT_EQ(console.Beeps(), 2);
  keyboard.WaitKey();
  EXPECT_EQ(console.Beeps(), 2);
}

struct NumberCase {
  const char* typed;
  std::int16_t value;
};

TEST_F(KeyboardTest, NumberInputReadsWholeNumbersRoundedHalfToEven) {
  const NumberCase cases[] = {
      {"\r", 0},    {"   \r", 0},   {"2.5\r", 2},   {"3.5\r", 4},
      {"-7\r", -7}, {"1E2\r", 100}, {" 12 \r", 12}, {"32767\r", 32767},
  };
  for (const auto& c : cases) {
    console.Type(c.typed);
    EXPECT_EQ(keyboard.NumberInput(), c.value) << c.typed;
  }
}

TEST_F(KeyboardTest, NumberInputAsksAgainAtTheSamePlaceForNoNumberOrOverflow) {
  screen.Locate(6, 20);
  screen.Print("How many");
  // abc and 3a are no numbers and 40000 is above 32767; each is erased, and only the 5 moves the
  // cursor to the next row.
  console.Type("abc\r40000\r3a\r5\r");
  EXPECT_EQ(keyboard.NumberInput(), 5);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(RowText(screen, 6, 20, 34), "How many5      ");
  EXPECT_EQ(screen.Row(), 7);
}

TEST_F(KeyboardTest, TheFloatingPointNumberInputKeepsTheValueAsTyped) {
  screen.Locate(23, 34);
  console.Type("+/-\r-2.75\r");
  EXPECT_DOUBLE_EQ(keyboard.NumberInputDouble(), -2.75);
  EXPECT_EQ(RowText(screen, 23, 34, 39), "-2.75 ");
  // Four lines serve three calls: 40000.5 fits here although it is beyond the 16-bit range, and D
  // marks an exponent as E does.
  console.Type("\r40000.5\r1E999\r1D3\r");
  EXPECT_EQ(keyboard.NumberInputDouble(), 0.0);
  EXPECT_EQ(keyboard.NumberInputDouble(), 40000.5);
  EXPECT_EQ(keyboard.NumberInputDouble(), 1000.0);  // 1E999 was asked again
  EXPECT_EQ(console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace platform
