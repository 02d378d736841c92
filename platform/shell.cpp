#include "platform/shell.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace platform {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program `name` on `path` (a colon-separated list), or "" when none.
std::string Search(const std::string& name, const std::string& path) {
  if (name.find('/') != std::string::npos) return name;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t colon = path.find(':', start);
    if (colon == std::string::npos) colon = path.size();
    // An empty entry is the current folder.
    std::string candidate = colon > start ? path.substr(start, colon - start) : std::string(1, '.');
    candidate += '/';
    candidate += name;
    if (IsExecutableFile(candidate)) return candidate;
    start = colon + 1;
  }
  return "";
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
  // Everything the child needs is prepared before the fork.
  const char* hostPath = std::getenv("PATH");
  std::string path = programDir_;
  if (hostPath && *hostPath) {
    if (!path.empty()) path += ':';
    path.append(hostPath);
  }
  std::string program = Search(argv[0], path);
  if (program.empty()) return -1;

  std::vector<std::string> env;
  env.push_back("PATH=" + path);
  for (char** e = environ; e && *e; ++e)
    if (std::strncmp(*e, "PATH=", 5) != 0) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> argp;
  for (auto& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return -1;
  // Tells the parent why the child could not start (closed by a good exec).
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return -1;
  }
  int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);

  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(out[0]);
    ::close(report[0]);
    int failure = 0;
    if (devNull < 0 || ::dup2(devNull, 0) < 0 || ::dup2(out[1], 1) < 0 || ::dup2(out[1], 2) < 0) failure = errno;
    if (!failure && ::chdir(hostDir.c_str()) != 0) failure = errno;
    if (!failure) {
      ::setsid();  // no terminal of its own
      ::execve(program.c_str(), argp.data(), envp.data());
      failure = errno;
    }
    if (::write(report[1], &failure, sizeof failure) < 0) { /* nothing more to tell */ }
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(report[1]);
  if (devNull >= 0) ::close(devNull);
  if (pid < 0) {
    ::close(out[0]);
    ::close(report[0]);
    return -1;
  }

  AnsiRenderer renderer(screen_);
  char buf[4096];
  bool exited = false;
  int status = 0;
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    int ready = ::poll(&p, 1, 50);
    if (ready < 0 && errno != EINTR) break;
    if (ready > 0) {
      ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // every writer has closed the pipe
      renderer.Feed(std::string_view(buf, static_cast<std::size_t>(n)));
      continue;
    }
    // Nothing to read: stop when the child has ended, even if something it
    // left running still holds the pipe; take what is already there.
    if (!exited && ::waitpid(pid, &status, WNOHANG) == pid) exited = true;
    if (exited) {
      ::fcntl(out[0], F_SETFL, O_NONBLOCK);
      ssize_t n;
      while ((n = ::read(out[0], buf, sizeof buf)) > 0) renderer.Feed(std::string_view(buf, static_cast<std::size_t>(n)));
      break;
    }
  }
  ::close(out[0]);
  if (!exited) {
    while (::waitpid(pid, &status, 0) < 0)
      if (errno != EINTR) break;
  }
  int failure = 0;
  ssize_t got = ::read(report[0], &failure, sizeof failure);
  ::close(report[0]);
  if (got == static_cast<ssize_t>(sizeof failure)) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace platform
