#pragma once
// Program start by name: ends this program and starts another program of the
// system, looked up beside the running executable first, then on PATH.
#include <string>
#include <string_view>

#include "platform/errors.h"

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
  Launcher(Errors& errors, std::string programDir, std::string searchPath)
      : errors_(errors), programDir_(std::move(programDir)), searchPath_(std::move(searchPath)) {}

  // Finds `name` and throws ProgramStart. When it cannot be found, raises
  // error 53 before anything is closed and returns when the handler answers
  // next step.
  void Start(std::string_view name);

  // The host path of an executable `name` beside the programs or on PATH,
  // or "" when there is none.
  std::string Find(std::string_view name) const;

 private:
  Errors& errors_;
  std::string programDir_;
  std::string searchPath_;
};

}  // namespace platform
