#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0 &&
         ::access(path.c_str(), X_OK) == 0;
}

std::string Join(const std::string& dir, std::string_view name) {
  std::string out = dir;
  if (!out.empty() && out.back() != '/') out += '/';
  out += name;
  return out;
}

// Pointers to the strings, ended by a null pointer, as exec takes them.
std::vector<char*> NullEnded(std::vector<std::string>& strings) {
  std::vector<char*> out;
  out.reserve(strings.size() + 1);
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

std::string ProgramSearchPath(const std::string& programDir, const std::string& path) {
  std::string out = programDir;
  if (!path.empty()) {
    if (!out.empty()) out += ':';
    out += path;
  }
  return out;
}

std::string FindProgram(std::string_view name, std::string_view searchPath, const std::string& currentDir) {
  if (name.empty() || name.find('/') != std::string_view::npos) return "";
  std::size_t start = 0;
  while (start <= searchPath.size()) {
    std::size_t colon = searchPath.find(':', start);
    if (colon == std::string_view::npos) colon = searchPath.size();
    std::string dir(searchPath.substr(start, colon - start));
    if (dir.empty()) dir = currentDir;
    else if (dir[0] != '/') dir = Join(currentDir, dir);
    std::string candidate = Join(dir, name);
    if (IsExecutableFile(candidate)) return candidate;
    start = colon + 1;
  }
  return "";
}

pid_t StartProcess(const ProcessSpec& spec) {
  if (spec.argv.empty()) return -1;
  // Everything the child needs is prepared before the fork.
  std::vector<std::string> args = spec.argv;
  std::vector<char*> argp = NullEnded(args);
  std::vector<std::string> env = spec.environment.value_or(std::vector<std::string>{});
  std::vector<char*> envp = NullEnded(env);
  // Tells the parent why the child could not start; a good exec closes it.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;

  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(report[0]);
    int failure = 0;
    if (::dup2(spec.in, 0) < 0 || ::dup2(spec.out, 1) < 0 || ::dup2(spec.err, 2) < 0) failure = errno;
    if (!failure && !spec.dir.empty() && ::chdir(spec.dir.c_str()) != 0) failure = errno;
    if (!failure) {
      ::setsid();
      if (spec.environment) ::execve(spec.program.c_str(), argp.data(), envp.data());
      else ::execv(spec.program.c_str(), argp.data());
      failure = errno;
    }
    if (::write(report[1], &failure, sizeof failure) < 0) { /* nothing more to tell */ }
    ::_exit(127);
  }
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    return -1;
  }
  int failure = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got == static_cast<ssize_t>(sizeof failure)) {
    WaitProcess(pid);
    return -1;
  }
  return pid;
}

int WaitProcess(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return ExitCode(status);
}

int ExitCode(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return -1;
}

}  // namespace platform
