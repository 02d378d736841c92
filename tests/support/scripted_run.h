#pragma once
// Whole-program and screen tests: a Platform on a ScriptedConsole in a fresh
// temporary folder, and the outcome of running an operation or a program.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/bytes.h"
#include "platform/platform.h"
#include "platform/scripted_console.h"

namespace testing_support {

struct Outcome {
  enum Kind { Returned, Ended, Started, KeysRanOut } kind = Returned;
  int exitCode = 0;
  std::string message;      // EndProgram's message
  std::string startedName;  // ProgramStart's name
};

class ScriptedRun {
 public:
  // A temporary folder as the current folder; the date 03-15-1995; the
  // shell records its commands instead of running them.
  ScriptedRun();
  ~ScriptedRun();

  platform::Platform& P() { return *pf_; }
  platform::ScriptedConsole& Console() { return console_; }
  platform::Screen& Screen() { return pf_->screen; }
  const std::filesystem::path& Dir() const { return dir_; }
  // Rebuilds the platform (after changing Config()).
  platform::PlatformConfig& Config() { return config_; }
  void Rebuild();

  // Runs `f`, turning how it ends into an Outcome.
  Outcome Run(const std::function<void()>& f);

  // Files of the folder, byte for byte.
  platform::Bytes ReadFile(const std::string& relative) const;
  void WriteFile(const std::string& relative, const platform::Bytes& bytes) const;
  bool FileExists(const std::string& relative) const;

 private:
  std::filesystem::path dir_;
  platform::ScriptedConsole console_;
  platform::PlatformConfig config_;
  std::unique_ptr<platform::Platform> pf_;
};

// "text" of a screen row from col1 to col2 (code-page-437 bytes).
std::string Row(const platform::Screen& s, int row, int col1 = 1, int col2 = 80);

// Expectations on cells, each failure naming its row and column: one cell's
// character and colours; the colours of columns col1..col2 of a row; a text
// at its place in one pair of colours.
void ExpectCell(const platform::Screen& s, int row, int col, int ch, int fg, int bg);
void ExpectColours(const platform::Screen& s, int row, int col1, int col2, int fg, int bg);
void ExpectText(const platform::Screen& s, int row, int col, const std::string& text, int fg, int bg);

}  // namespace testing_support
