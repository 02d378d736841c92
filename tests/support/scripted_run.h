#pragma once
// Whole-program and screen tests: a Platform on a scripted console in a
// fresh temporary folder, the outcome of running an operation or a program,
// and what the console saw on the way (every message-box text, and on
// request the screen at each key).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes.h"
#include "platform/platform.h"
#include "platform/scripted_console.h"
#include "support/temp_folder.h"

namespace testing_support {

struct Outcome {
  enum Kind { Returned, Ended, Started, KeysRanOut } kind = Returned;
  int exitCode = 0;
  std::string message;      // EndProgram's message
  std::string startedName;  // ProgramStart's name
};

// The scripted console that also keeps every message-box text shown (row 23
// of the red box), so a test can see messages that are gone by its end, and
// when asked the screen as it stood at each poll.
class RecordingConsole : public platform::Console {
 public:
  platform::ScriptedConsole keys;
  std::vector<std::string> messages;
  std::vector<platform::Screen> shown;  // the screen at each poll, when kept
  bool keepScreens = false;
  std::function<void()> onPoll;  // run at each poll, before the key is taken

  std::optional<std::string> Poll(const platform::Screen& s) override;
  void Beep() override { keys.Beep(); }
  void Pause(const platform::Screen& s, int milliseconds) override { keys.Pause(s, milliseconds); }

 private:
  bool inBox_ = false;
};

class ScriptedRun {
 public:
  // A temporary folder as the current folder (the programs' own folder is
  // its "bin"); the date 03-15-1995; the shell records its commands instead
  // of running them.
  ScriptedRun();
  ~ScriptedRun();

  platform::Platform& P() { return *pf_; }
  platform::ScriptedConsole& Console() { return console_.keys; }
  // Queues keys, each element one key.
  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) console_.keys.Keys({k});
  }
  platform::Screen& Screen() { return pf_->screen; }
  const std::filesystem::path& Dir() const { return folder_.Path(); }
  const TempFolder& Folder() const { return folder_; }
  // Rebuilds the platform (after changing Config()).
  platform::PlatformConfig& Config() { return config_; }
  void Rebuild();

  // Runs `f`, turning how it ends into an Outcome.
  Outcome Run(const std::function<void()>& f);

  // Files of the folder, byte for byte.
  platform::Bytes ReadFile(const std::string& relative) const { return folder_.ReadFile(relative); }
  void WriteFile(const std::string& relative, const platform::Bytes& bytes) const {
    folder_.WriteFile(relative, bytes);
  }
  bool FileExists(const std::string& relative) const { return folder_.FileExists(relative); }

  // The message-box texts shown so far, each once per showing.
  const std::vector<std::string>& Messages() const { return console_.messages; }
  // Keeps the screen at every poll from now on, for ShownAt.
  void KeepScreens() { console_.keepScreens = true; }
  // The screen as it stood when key number `keysBefore` (from 0, counting
  // every key queued) was read; KeepScreens must have been called first.
  const platform::Screen& ShownAt(std::size_t keysBefore) const { return console_.shown.at(keysBefore); }
  // The keys queued so far, taken or not.
  std::size_t Queued() const { return console_.keys.KeysTaken() + console_.keys.KeysLeft(); }
  // Runs `f` at every poll from now on, before the key is taken: for a test
  // that changes what lies outside the program while the program waits.
  void OnPoll(std::function<void()> f) { console_.onPoll = std::move(f); }

 private:
  TempFolder folder_;
  RecordingConsole console_;
  platform::PlatformConfig config_;
  std::unique_ptr<platform::Platform> pf_;
};

// "text" of a screen row from col1 to col2 (code-page-437 bytes).
std::string Row(const platform::Screen& s, int row, int col1 = 1, int col2 = 80);

// Expectations on cells, each failure naming its row and column: one cell's
// character, colours and blinking; the colours of columns col1..col2 of a
// row; a text at its place in one pair of colours.
void ExpectCell(const platform::Screen& s, int row, int col, int ch, int fg, int bg, bool blink = false);
void ExpectColours(const platform::Screen& s, int row, int col1, int col2, int fg, int bg);
void ExpectText(const platform::Screen& s, int row, int col, const std::string& text, int fg, int bg);

}  // namespace testing_support
