// The numbered message box as the user sees it while it waits, and after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/scripted_console.h"
#include "screenlib/message_box.h"
#include "support/screen_picture.h"
#include "support/scripted_run.h"

namespace {

using platform::Screen;
using testing_support::ExpectCell;
using testing_support::Row;

// Each test gets its own console and screen. ShowMessage returns only after a key, so the waiting
// box is checked on the picture the console kept (Shown), and screen() shows what closing it left.
class MessageBoxTest : public ::testing::Test {
 protected:
  platform::Platform& pf() { return run.P(); }
  platform::Screen& screen() { return run.Screen(); }
  // The screen while the box waited for its key.
  const Screen& Shown() { return run.Console().LastShown(); }
  // Shows the message, closes it with a key; the text shown on row 23.
  void Show(int code) {
    // Queued first, as ShowMessage waits for a key. Only one is typed, so a KeysLeft of 0 later
    // proves that the box took it.
    run.Console().Type("x");
    screenlib::ShowMessage(pf(), code);
  }
  // Checks that `text` stood from column 10 of row 23 in 15 on 4, the rest
  // of the window's inside blank in its own 14 on 4.
  void ExpectText(const std::string& text) {
    // The text's last column: 38 characters from column 10 end at 9 + 38 = 47, and column 48 must
    // still have the window's own 14.
    const int end = 9 + static_cast<int>(text.size());
    EXPECT_EQ(Row(Shown(), 23, 10, end), text);
    for (int c = 10; c <= end; ++c) EXPECT_EQ(Shown().At(23, c).fg, 15) << c;
    for (int c = end + 1; c <= 70; ++c) ExpectCell(Shown(), 23, c, ' ', 14, 4);
    ExpectCell(Shown(), 23, 9, ' ', 14, 4);
  }

  testing_support::ScriptedRun run;
};

TEST_F(MessageBoxTest, ShortMessageInTheRedBox) {
  Show(1);
  EXPECT_EQ(run.Console().Beeps(), 1);
  ExpectText("There exists a name as you have typed.");
  // The red box of rows 22 to 24, its frame's upper and left edges in 0, the
  // lower and right ones and the text in 15, and its shadow.
  EXPECT_TRUE(testing_support::ShowsPicture(
      Shown(), 21, 7,
      {
          {"                                                                   ",
           "-------------------------------------------------------------------"},
          {" ┌──────────────────────────────────────────────────────────────┐  ",
           "-uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu--"},
          {" │ There exists a name as you have typed.                       │  ",
           "-uilllllllllllllllllllllllllllllllllllllliiiiiiiiiiiiiiiiiiiiiiils-"},
          {" └──────────────────────────────────────────────────────────────┘  ",
           "-lllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllls-"},
          {"                                                                   ",
           "--ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss-"},
      },
      {{'-', {7, 0}}, {'u', {0, 4}}, {'i', {14, 4}}, {'l', {15, 4}}, {'s', {8, 0}}}));
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
}

TEST_F(MessageBoxTest, TrailingBlanksAreWrittenInTheTextColour) {
  // Blanks look alike whoever wrote them, so only the foreground shows how far the text went: 43
  // characters end in column 52, while without the trailing blanks it would stop at 41.
  Show(76);
  ExpectText("Path does not exist, press a key           ");
  EXPECT_EQ(Shown().At(23, 52).fg, 15);
  EXPECT_EQ(Shown().At(23, 53).fg, 14);
}

TEST_F(MessageBoxTest, LongestMessageEndsInsideTheWindow) {
  Show(61);
  ExpectText("This floppy diskette is FULL, replace and press a key");
  // The 53rd character, at 9 + 53 = 62; columns 63 to 70 stay blank before the frame.
  EXPECT_EQ(Shown().At(23, 62).ch, 'y');
  ExpectCell(Shown(), 23, 71, 179, 15, 4);
}

TEST_F(MessageBoxTest, MessageWithLineEndShowsTheSame) {
  Show(20);
  ExpectText("Valid course codes are 1 3 5 or 7 ");
  // The bottom frame must be whole: a line end that carried the writing on to row 24 would break
  // its run of 196.
  for (int c = 9; c <= 70; ++c) ExpectCell(Shown(), 24, c, 196, 15, 4);
}

TEST_F(MessageBoxTest, UnidentifiedErrorShowsTheErrorBeingHandled) {
  platform::Errors& errors = pf().errors;
  // Text 99 names the error being handled, so ShowMessage is called from inside the handler; Show
  // would call it with no error in progress.
  errors.Install([&](int) {
    screenlib::ShowMessage(pf(), 99);
    return platform::Answer::NextStep;
  });
  // Queued before Attempt, since the handler waits for it while Attempt is still running.
  run.Console().Type("x");
  EXPECT_FALSE(errors.Attempt([] { return platform::err::kBadFileNumber; }));
  ExpectText("Un-identified error  52  has occured, press a key ");
  EXPECT_EQ(run.Console().Beeps(), 1);
}

TEST_F(MessageBoxTest, NumberWithoutTextBeepsAndWaits) {
  Show(7);
  EXPECT_EQ(run.Console().Beeps(), 1);
  for (int c = 9; c <= 70; ++c) ExpectCell(Shown(), 23, c, ' ', 14, 4);
  EXPECT_EQ(run.Console().KeysLeft(), 0u);
}

TEST_F(MessageBoxTest, AfterTheKeyTheRowsAreBlankOnBlue) {
  screen().Color(7, 0);
  for (int r = 20; r <= 25; ++r) {
    screen().Locate(r, 1);
    screen().Print(std::string(80, 'z'));
  }
  // The box's rows lie outside this area. It must be drawn all the same, and must leave the area
  // at 1 to 25 instead of putting 3 to 10 back.
  screen().SetTextArea(3, 10);
  Show(53);
  for (int r = 22; r <= 24; ++r) {
    ExpectCell(screen(), r, 7, 'z', 7, 0);
    // The wipe takes in the shadow's column 72, not just the window up to 71.
    for (int c = 8; c <= 72; ++c) ExpectCell(screen(), r, c, ' ', 15, 1);
    ExpectCell(screen(), r, 73, 'z', 7, 0);
  }
  // The shadow row stays dark; what the caller had elsewhere stays.
  for (int c = 9; c <= 72; ++c) ExpectCell(screen(), 25, c, 'z', 8, 0);
  ExpectCell(screen(), 25, 8, 'z', 7, 0);
  ExpectCell(screen(), 21, 8, 'z', 7, 0);
  EXPECT_EQ(screen().AreaTop(), 1);
  EXPECT_EQ(screen().AreaBottom(), 25);
  EXPECT_EQ(screen().Foreground(), 15);
  EXPECT_EQ(screen().Background(), 1);
  // The cursor rests just past the last cell wiped, row 24, column 72.
  EXPECT_EQ(screen().Row(), 24);
  EXPECT_EQ(screen().Col(), 73);
}

TEST_F(MessageBoxTest, WithKeyGivesTheClosingKey) {
  // Each call uses up one key, so a key is queued before each.
  run.Console().Keys({platform::keys::kEsc});
  EXPECT_EQ(screenlib::ShowMessageWithKey(pf(), 2), platform::keys::kEsc);
  run.Console().Keys({platform::keys::F(3)});
  EXPECT_EQ(screenlib::ShowMessageWithKey(pf(), 2), platform::keys::F(3));
}

TEST(MessageTable, TextsKeepTheirBlanks) {
  struct Case {
    int code;
    std::string text;
  };
  const std::vector<Case> cases = {
      {6, "Race line is tagged NO USE .. select again "},
      {13, "Track preference should be 'I', 'M' or 'O'    "},
      {25, "Valid perfomances are N E M A or S"},
      {53, "File does not exist  ............  re-enter"},
      {81, "Kennel number must be greate than 0 ... reenter"},
      {90, "All Races for this date in SETUP.TXT complete.. "},
      {123, "Check your CONFIG.SYS file for statement FILES=20"},
      {170, "Data files are in use by another program, press a key"},
  };
  for (const auto& c : cases) EXPECT_EQ(screenlib::MessageTable(c.code), c.text);
  // A number without a text gives an empty one. So does 99, whose wording holds the error's number
  // and so is made when it is shown.
  EXPECT_EQ(screenlib::MessageTable(7), "");
  EXPECT_EQ(screenlib::MessageTable(99), "");
}

}  // namespace
