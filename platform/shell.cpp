#include "platform/shell.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/process.h"

extern char** environ;

namespace platform {
namespace {

// This process's environment with PATH set to `path`.
std::vector<std::string> EnvironmentWithPath(const std::string& path) {
  std::vector<std::string> env;
  env.push_back("PATH=" + path);
  for (char** e = environ; e && *e; ++e)
    if (std::strncmp(*e, "PATH=", 5) != 0) env.emplace_back(*e);
  return env;
}

std::string JoinArgs(const std::vector<std::string>& argv) {
  std::string line;
  for (const auto& a : argv) {
    if (!line.empty()) line += ' ';
    line += a;
  }
  return line;
}

}  // namespace

int Shell::Run(const std::string& commandLine, const std::string& hostDir) {
  if (standIn_) return standIn_(commandLine);
  return Execute({"/bin/sh", "-c", commandLine}, hostDir);
}

int Shell::RunArgv(const std::vector<std::string>& argv, const std::string& hostDir) {
  if (standIn_) return standIn_(JoinArgs(argv));
  if (argv.empty()) return -1;
  return Execute(argv, hostDir);
}

int Shell::Execute(const std::vector<std::string>& argv, const std::string& hostDir) {
  const char* hostPath = std::getenv("PATH");
  const std::string path = ProgramSearchPath(programDir_, hostPath ? hostPath : "");
  // A name with a "/" is taken as it stands, from the folder it runs in.
  std::string program =
      argv[0].find('/') == std::string::npos ? FindProgram(argv[0], path, hostDir) : argv[0];
  if (program.empty()) return -1;

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return -1;
  int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  pid_t pid = -1;
  if (devNull >= 0) {
    pid = StartProcess({program, argv, EnvironmentWithPath(path), devNull, out[1], out[1], hostDir});
    ::close(devNull);
  }
  ::close(out[1]);
  if (pid < 0) {
    ::close(out[0]);
    return -1;
  }
  std::optional<int> status = ShowOutput(out[0], pid);
  ::close(out[0]);
  return status ? ExitCode(*status) : WaitProcess(pid);
}

std::optional<int> Shell::ShowOutput(int fd, pid_t pid) {
  AnsiRenderer renderer(screen_);
  char buf[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, 50);
    if (ready < 0 && errno != EINTR) return std::nullopt;
    if (ready > 0) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return std::nullopt;  // every writer has closed the pipe
      renderer.Feed(std::string_view(buf, static_cast<std::size_t>(n)));
      continue;
    }
    // Nothing to read: stop when the child has ended, even if something it
    // left running still holds the pipe; take what is already there.
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      ::fcntl(fd, F_SETFL, O_NONBLOCK);
      ssize_t n;
      while ((n = ::read(fd, buf, sizeof buf)) > 0)
        renderer.Feed(std::string_view(buf, static_cast<std::size_t>(n)));
      return status;
    }
  }
}

}  // namespace platform
