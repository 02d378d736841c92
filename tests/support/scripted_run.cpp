/*
 * Runs code against a platform driven by queued keys and reports how it ended. Each poll of the
 * console first records what is on the screen, then hands over to the scripted keys. Exceptions
 * that leave the code under test become fields of an Outcome, so a test can check an ending as
 * plain data.
 */
#include "support/scripted_run.h"

#include <gtest/gtest.h>

#include "platform/launcher.h"
#include "platform/text.h"

namespace testing_support {

std::optional<std::string> RecordingConsole::Poll(const platform::Screen& s) {
  // The copy is taken before the callback and before the key, so shown[0] is the screen that the
  // first key answers.
  if (keepScreens) shown.push_back(s);
  if (onPoll) onPoll();
  // Two cells with red background (colour 4), one on row 22 and one on row 23, are taken as the
  // sign of a message box.
  if (s.At(22, 8).bg == 4 && s.At(23, 10).bg == 4) {
    std::string text = platform::TrimRight(platform::RowText(s, 23, 10, 70));
    // A box that stays up over several polls counts once. The same text counts again only after a
    // poll without the box, while a changed text counts at once.
    if (messages.empty() || messages.back() != text || !inBox_) messages.push_back(text);
    inBox_ = true;
  } else {
    inBox_ = false;
  }
  return keys.Poll(s);
}

ScriptedRun::ScriptedRun() {
  std::filesystem::create_directory(Dir() / "bin");
  config_.currentDir = Dir().string();
  config_.programDir = (Dir() / "bin").string();
  config_.searchPath = "";
  config_.fixedDate = "03-15-1995";
  Rebuild();
}

ScriptedRun::~ScriptedRun() { pf_.reset(); }

void ScriptedRun::Rebuild() {
  // The old platform must be gone before the new one is built on the same console; assigning alone
  // would have both alive for a while. References from P() or Screen() end here.
  pf_.reset();
  pf_ = std::make_unique<platform::Platform>(console_, config_);
  pf_->shell.RecordOnly();
}

Outcome ScriptedRun::Run(const std::function<void()>& f) {
  Outcome outcome;
  try {
    f();
    outcome.kind = Outcome::Returned;
  } catch (const platform::EndProgram& e) {
    outcome.kind = Outcome::Ended;
    outcome.exitCode = e.exitCode;
    outcome.message = e.message;
  } catch (const platform::ProgramStart& s) {
    outcome.kind = Outcome::Started;
    outcome.startedName = s.name;
  } catch (const platform::ScriptExhausted& x) {
    outcome.kind = Outcome::KeysRanOut;
    outcome.message = x.what();
  } catch (const platform::BackToMainMenu&) {
    ADD_FAILURE() << "a failure went back to the main menu, and no main-menu loop was running";
    outcome.kind = Outcome::Returned;
  }
  return outcome;
}

std::string Row(const platform::Screen& s, int row, int col1, int col2) {
  return platform::RowText(s, row, col1, col2);
}

void ExpectCell(const platform::Screen& s, int row, int col, int ch, int fg, int bg, bool blink) {
  const platform::Cell& cell = s.At(row, col);
  EXPECT_EQ(cell.ch, ch) << "row " << row << " col " << col;
  EXPECT_EQ(cell.fg, fg) << "row " << row << " col " << col;
  EXPECT_EQ(cell.bg, bg) << "row " << row << " col " << col;
  EXPECT_EQ(cell.blink, blink) << "row " << row << " col " << col;
}

void ExpectColours(const platform::Screen& s, int row, int col1, int col2, int fg, int bg) {
  for (int c = col1; c <= col2; ++c) {
    EXPECT_EQ(s.At(row, c).fg, fg) << "row " << row << " col " << c;
    EXPECT_EQ(s.At(row, c).bg, bg) << "row " << row << " col " << c;
  }
}

void ExpectText(const platform::Screen& s, int row, int col, const std::string& text, int fg, int bg) {
  // One byte is one column: "ABC" at column 10 ends at 12. An empty text checks no colours.
  const int last = col + static_cast<int>(text.size()) - 1;
  EXPECT_EQ(Row(s, row, col, last), text) << "row " << row;
  ExpectColours(s, row, col, last, fg, bg);
}

}  // namespace testing_support
