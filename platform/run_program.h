#pragma once
// The real programs' runner: builds the platform on the terminal backend,
// runs the program's main routine and carries out how it ends (EndProgram,
// ProgramStart replacing the process, an unhandled failure), restoring the
// terminal on every way out.
#include <functional>
#include <string_view>

#include "platform/platform.h"

namespace platform {

using ProgramMain = std::function<int(Platform&, std::string_view commandLine)>;

// argv[1..] joined by blanks is the command line.
int RunProgram(int argc, char** argv, const ProgramMain& main);

}  // namespace platform
