#pragma once
// Program start by name: ends this program and starts another program of the
// system, looked up beside the running executable first, then on PATH (an
// empty entry of PATH is the current folder).
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace platform {

// Thrown when a start is granted; the program's runner (RunProgram, or a
// test) catches it after everything is unwound, closes all files, restores
// the terminal and replaces the process.
struct ProgramStart {
  std::string name;      // as asked
  std::string hostPath;  // the program found
};

class Launcher {
 public:
  // `paths` gives the current folder, where the program is going to run.
  Launcher(Errors& errors, const Paths& paths, std::string programDir, std::string searchPath)
      : errors_(errors), paths_(paths), searchPath_(ProgramSearchPath(programDir, searchPath)) {}

  // Finds `name` and throws ProgramStart. When it cannot be found, raises
  // error 53 before anything is closed and returns when the handler answers
  // next step.
  void Start(std::string_view name);

  // The host path of an executable `name` beside the programs or on PATH,
  // or "" when there is none.
  std::string Find(std::string_view name) const;

 private:
  Errors& errors_;
  const Paths& paths_;
  std::string searchPath_;  // the programs' folder, then PATH
};

}  // namespace platform
