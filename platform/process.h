#pragma once
// Host processes: a program found by name as a POSIX shell finds it, and a
// program started with its standard streams, folder and environment.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folders the system's programs are looked for in: the programs' own
// folder first (when known), then those of `path` (when not empty).
std::string ProgramSearchPath(const std::string& programDir, const std::string& path);

// The host path of the executable regular file `name` in the first folder
// of `searchPath` (separated by ":") that holds one, or "" when none does
// or `name` is empty or holds a "/". An empty entry is the current folder
// and a relative one lies below it: both are taken from `currentDir`, the
// folder the program is going to run in.
std::string FindProgram(std::string_view name, std::string_view searchPath, const std::string& currentDir);

struct ProcessSpec {
  std::string program;            // the host path executed
  std::vector<std::string> argv;  // its arguments, argv[0] included
  // "NAME=value" each; none: the environment of this process.
  std::optional<std::vector<std::string>> environment;
  int in = -1, out = -1, err = -1;  // its standard input, output and error
  std::string dir;                  // the folder it runs in; empty: this one's
};

// Starts the program in a session of its own (no controlling terminal).
// Its process id, or -1 when it could not be started: no process, or its
// streams, its folder or the program itself could not be taken up.
pid_t StartProcess(const ProcessSpec& spec);

// Waits for the process to end: ExitCode of its status, or -1 when it
// cannot be waited for.
int WaitProcess(pid_t pid);

// A wait status as a shell reports it: the exit code, or 128 plus the
// signal that ended the process; -1 for anything else.
int ExitCode(int waitStatus);

}  // namespace platform
