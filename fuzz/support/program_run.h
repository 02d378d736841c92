#pragma once
// One run of a program (or one operation) of the system on the scripted
// console, in the fuzz process's own folder: made once per process and
// emptied before each input, so that a run costs no folder of its own.
//
// The folder is the current folder and drive C: (so no path leaves it: ".."
// stops at the drive's root), the programs' folder is its empty "bin" (a
// program start by name finds nothing, error 53), the printer appends to
// "printer.txt" in it, drive A: is its folder "drive_a", the date is the
// one given and commands are recorded, not run. With VUZO_FUZZ_KEEP set,
// each run's files and last screen are copied to the folder it names.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/platform.h"
#include "platform/scripted_console.h"

namespace fuzzing {

// The fuzz process's folder, emptied by each ProgramRun.
const std::filesystem::path& FuzzFolder();

// A file of the folder, byte for byte ("tipsht/tip03-15.dat"); writing makes
// the folders on the way, an empty `bytes` still makes the file. A missing
// file reads as no bytes.
void WriteFolderFile(const std::string& relative, std::string_view bytes);
platform::Bytes ReadFolderFile(const std::string& relative);

enum class RunEnd { Returned, Ended, Started, KeysRanOut, BackToMainMenu };

class ProgramRun {
 public:
  // Empties the folder and builds a platform on it; `keys` is the key script
  // and `date` the system date ("MM-DD-YYYY").
  explicit ProgramRun(const std::vector<std::string>& keys, std::string date = "03-15-1995");
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  platform::Platform& P() { return *pf_; }
  platform::ScriptedConsole& Console() { return console_; }

  // Runs `f` and tells how it ended. Anything else it throws goes on to the
  // fuzzer, which reports it as a crash.
  RunEnd Run(const std::function<void()>& f);
  // The message the program ended with (RunEnd::Ended): empty for an
  // ordinary end, the condition text of a failure that nothing handled.
  const std::string& EndMessage() const { return endMessage_; }

 private:
  platform::ScriptedConsole console_;
  std::unique_ptr<platform::Platform> pf_;
  std::string endMessage_;
};

}  // namespace fuzzing
