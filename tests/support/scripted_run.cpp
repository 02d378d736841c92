/*
 * Gives each test a private temporary folder with a Platform built over a scripted console, and
 * removes the folder afterwards. A test writes its files, queues keys on the console and passes
 * the program to Run, which turns the exception that ended it into an Outcome; then it checks
 * files, state and screen cells. The folder must exist before the configuration, which holds its
 * path, and the Platform is built from that configuration last.
 */
#include "support/scripted_run.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/launcher.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

fs::path MakeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "vuzo-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX inside the string itself, so the pattern must be writable and
  // holds the real folder name afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern);
  return fs::path(pattern);
}

}  // namespace

ScriptedRun::ScriptedRun() : dir_(MakeTempFolder()) {
  fs::create_directory(dir_ / "bin");
  config_.currentDir = dir_.string();
  config_.programDir = (dir_ / "bin").string();
  config_.searchPath = "";
  config_.fixedDate = "03-15-1995";
  Rebuild();
}

ScriptedRun::~ScriptedRun() {
  // The platform goes before the folder it works in. The error_code form of remove_all reports
  // failure without throwing, which a destructor must not do.
  pf_.reset();
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void ScriptedRun::Rebuild() {
  // Destroys the old platform before the new one is built on the same console; assignment alone
  // would build the new one first. References taken from P() or Screen() are invalid after this.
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

platform::Bytes ScriptedRun::ReadFile(const std::string& relative) const {
  std::ifstream in(dir_ / relative, std::ios::binary);
  // A missing file reads as empty, just like an empty one; FileExists tells them apart.
  if (!in) return {};
  return platform::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ScriptedRun::WriteFile(const std::string& relative, const platform::Bytes& bytes) const {
  const fs::path path = dir_ / relative;
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

bool ScriptedRun::FileExists(const std::string& relative) const { return fs::exists(dir_ / relative); }

std::string Row(const platform::Screen& s, int row, int col1, int col2) {
  return platform::RowText(s, row, col1, col2);
}

void ExpectCell(const platform::Screen& s, int row, int col, int ch, int fg, int bg) {
  const platform::Cell& cell = s.At(row, col);
  EXPECT_EQ(cell.ch, ch) << "row " << row << " col " << col;
  EXPECT_EQ(cell.fg, fg) << "row " << row << " col " << col;
  EXPECT_EQ(cell.bg, bg) << "row " << row << " col " << col;
}

void ExpectColours(const platform::Screen& s, int row, int col1, int col2, int fg, int bg) {
  for (int c = col1; c <= col2; ++c) {
    EXPECT_EQ(s.At(row, c).fg, fg) << "row " << row << " col " << c;
    EXPECT_EQ(s.At(row, c).bg, bg) << "row " << row << " col " << c;
  }
}

void ExpectText(const platform::Screen& s, int row, int col, const std::string& text, int fg, int bg) {
  // The last column is inclusive: three characters at column 10 end at 12. An empty text gives col
  // - 1, so no colours are checked.
  const int last = col + static_cast<int>(text.size()) - 1;
  EXPECT_EQ(Row(s, row, col, last), text) << "row " << row;
  ExpectColours(s, row, col, last, fg, bg);
}

}  // namespace testing_support
