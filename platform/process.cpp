#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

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
  std::vector<std::string> args = spec.argv;
  std::vector<char*> argp = NullEnded(args);
  std::vector<std::string> env = spec.environment.value_or(std::vector<std::string>{});
  std::vector<char*> envp = NullEnded(env);
  // posix_spawn rather than fork and exec: the child shares this process's
  // memory until it execs, instead of a copy of its page tables, which
  // makes a start about half as dear; and it tells when the start failed.
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (::posix_spawnattr_init(&attributes) != 0) {
    ::posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  // The programs ignore SIGXFSZ for themselves; a command gets the default,
  // as from a shell.
  sigset_t defaulted;
  sigemptyset(&defaulted);
  sigaddset(&defaulted, SIGXFSZ);
  bool ready =
      ::posix_spawn_file_actions_adddup2(&actions, spec.in, 0) == 0 &&
      ::posix_spawn_file_actions_adddup2(&actions, spec.out, 1) == 0 &&
      ::posix_spawn_file_actions_adddup2(&actions, spec.err, 2) == 0 &&
      (spec.dir.empty() || ::posix_spawn_file_actions_addchdir_np(&actions, spec.dir.c_str()) == 0) &&
      ::posix_spawnattr_setsigdefault(&attributes, &defaulted) == 0 &&
      ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF) == 0;
  pid_t pid = -1;
  if (ready && ::posix_spawn(&pid, spec.program.c_str(), &actions, &attributes, argp.data(),
                             spec.environment ? envp.data() : environ) != 0) {
    pid = -1;
  }
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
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
