#include "platform/run_program.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include <signal.h>
#include <unistd.h>

#include "platform/terminal_console.h"

namespace platform {
namespace {

std::string CurrentDirectory() {
  std::string buf(4096, '\0');
  // ERANGE means the path did not fit, so the buffer doubles from 4096 to 8192 and so on; other
  // failures fall back to ".".
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    buf.resize(buf.size() * 2);
  }
  return std::string(buf.c_str());
}

// The folder of the running executable.
std::string ExecutableDirectory() {
  std::string buf(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
  // readlink cuts a long path silently, so a completely filled buffer is treated as a failure. The
  // empty result makes Launcher skip the program folder.
  if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) return "";
  buf.resize(static_cast<std::size_t>(n));
  std::size_t slash = buf.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : buf.substr(0, slash);
}

void PrintMessage(const std::string& message) {
  if (message.empty()) return;
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
}

// argv[1..] joined by blanks.
std::string CommandLine(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  return commandLine;
}

// The settings, folders and search path of the host.
PlatformConfig HostConfig() {
  PlatformConfig config;
  config.settings = Settings::FromEnvironment();
  config.currentDir = CurrentDirectory();
  config.programDir = ExecutableDirectory();
  if (const char* path = std::getenv("PATH")) config.searchPath = path;
  return config;
}

// The name the program was started by, without its folder.
std::string ProgramName(int argc, char** argv) {
  std::string program = argc > 0 ? argv[0] : "program";
  if (std::size_t slash = program.rfind('/'); slash != std::string::npos) program.erase(0, slash + 1);
  return program;
}

// The terminal and the platform on it, while the program runs.
struct RunningProgram {
  std::unique_ptr<TerminalConsole> console;
  std::unique_ptr<Platform> pf;

  // The last screen shown (a terminal without an alternate screen keeps
  // it), files closed, then the terminal given back.
  void TearDown() {
    if (console && pf) console->Show(pf->screen);
    pf.reset();
    console.reset();
  }
};

// Ends the process with `message` on a failure.
[[noreturn]] void Fail(RunningProgram& run, const std::string& message) {
  run.TearDown();
  PrintMessage(message);
  std::exit(1);
}

// Replaces the process with the program `start` names, in the current
// folder of the one that ends.
[[noreturn]] void StartInstead(RunningProgram& run, const ProgramStart& start, const std::string& program) {
  std::string dir = run.pf ? run.pf->paths.CurrentDir() : std::string();
  run.TearDown();
  if (!dir.empty() && ::chdir(dir.c_str()) != 0) {
    PrintMessage(program + ": cannot change to " + dir + ": " + std::strerror(errno));
    std::exit(1);
  }
  // The program starts with no arguments, directly: no shell.
  std::string name = start.name;
  char* args[] = {name.data(), nullptr};
  ::execv(start.hostPath.c_str(), args);
  PrintMessage(program + ": cannot start " + start.hostPath + ": " + std::strerror(errno));
  std::exit(1);
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramMain& main) {
  // A write past the process's file-size limit fails with EFBIG, which the
  // file table rolls back and reports as a full disk (61), instead of the
  // signal ending the program in the middle of a record.
  ::signal(SIGXFSZ, SIG_IGN);
  const std::string commandLine = CommandLine(argc, argv);
  PlatformConfig config = HostConfig();
  const std::string program = ProgramName(argc, argv);

  RunningProgram run;
  try {
    run.console = std::make_unique<TerminalConsole>(program);
    run.pf = std::make_unique<Platform>(*run.console, std::move(config));
    int code = main(*run.pf, commandLine);
    run.TearDown();
    return code;
  } catch (const EndProgram& end) {
    run.TearDown();
    PrintMessage(end.message);
    std::exit(end.exitCode);
  } catch (const ProgramStart& start) {
    StartInstead(run, start, program);
  } catch (const BackToMainMenu&) {
    Fail(run, program + ": internal error: a failure went back to a main menu that is not running");
  } catch (const std::exception& e) {
    Fail(run, program + ": " + e.what());
  } catch (...) {
    Fail(run, program + ": unexpected failure");
  }
}

}  // namespace platform
