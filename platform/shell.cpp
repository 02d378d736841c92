#include "platform/shell.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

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

std::optional<std::vector<std::string>> PlainCommandWords(std::string_view commandLine) {
  // Words the shell itself knows: its reserved words and built-in commands
  // (those of dash and bash), which it runs in place of a program.
  static const std::set<std::string, std::less<>> kShellWords = {
      // reserved words
      "!", "{", "}", "[[", "]]", "case", "do", "done", "elif", "else", "esac", "fi", "for", "function", "if",
      "in", "select", "then", "time", "until", "while",
      // built-in commands
      ".", ":", "[", "alias", "bg", "bind", "break", "builtin", "caller", "cd", "chdir", "command", "compgen",
      "complete", "compopt", "continue", "declare", "dirs", "disown", "echo", "enable", "eval", "exec",
      "exit", "export", "false", "fc", "fg", "getopts", "hash", "help", "history", "jobs", "kill", "let",
      "local", "logout", "mapfile", "popd", "printf", "pushd", "pwd", "read", "readarray", "readonly",
      "return", "set", "shift", "shopt", "source", "suspend", "test", "times", "trap", "true", "type",
      "typeset", "ulimit", "umask", "unalias", "unset", "wait"};
  // ASCII letters and digits and the marks that mean nothing to a shell;
  // "=" only after the first word, where it makes no assignment.
  const auto plain = [](char c, bool first) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    const bool mark = std::string_view("-_./,:+@%").find(c) != std::string_view::npos;
    return alnum || mark || (c == '=' && !first);
  };
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < commandLine.size()) {
    const char c = commandLine[at];
    if (c == ' ' || c == '\t') {
      ++at;
      continue;
    }
    std::string word;
    for (; at < commandLine.size() && commandLine[at] != ' ' && commandLine[at] != '\t'; ++at) {
      if (!plain(commandLine[at], words.empty())) return std::nullopt;
      word += commandLine[at];
    }
    words.push_back(std::move(word));
  }
  if (words.empty() || kShellWords.count(words[0]) || words[0].find('/') != std::string::npos)
    return std::nullopt;
  return words;
}

int Shell::Run(const std::string& commandLine, const std::string& hostDir) {
  if (standIn_) return standIn_(commandLine);
  const std::string path = SearchPath();
  // A command line with nothing for the shell to interpret starts its
  // program directly, found as the shell would find it: one process fewer.
  // Where the program is not found or cannot be started so, the shell runs
  // the line as ever (and says what it makes of it).
  if (const auto words = PlainCommandWords(commandLine)) {
    const std::string program = FindProgram((*words)[0], path, hostDir);
    if (!program.empty()) {
      if (const auto status = Execute(program, *words, hostDir, path, Output::Shown)) return *status;
    }
  }
  return Execute("/bin/sh", {"/bin/sh", "-c", commandLine}, hostDir, path, Output::Shown).value_or(-1);
}

int Shell::RunArgv(const std::vector<std::string>& argv, const std::string& hostDir, Output output) {
  if (argvStandIn_) return argvStandIn_(argv, hostDir);
  if (standIn_) return standIn_(JoinArgs(argv));
  if (argv.empty()) return -1;
  const std::string path = SearchPath();
  // A name with a "/" is taken as it stands, from the folder it runs in.
  const std::string program =
      argv[0].find('/') == std::string::npos ? FindProgram(argv[0], path, hostDir) : argv[0];
  if (program.empty()) return -1;
  return Execute(program, argv, hostDir, path, output).value_or(-1);
}

std::string Shell::SearchPath() const {
  const char* hostPath = std::getenv("PATH");
  return ProgramSearchPath(programDir_, hostPath ? hostPath : "");
}

std::optional<int> Shell::Execute(const std::string& program, const std::vector<std::string>& argv,
                                  const std::string& hostDir, const std::string& path, Output output) {
  if (output == Output::Discarded) {
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0) return std::nullopt;
    const pid_t pid =
        StartProcess({program, argv, EnvironmentWithPath(path), devNull, devNull, devNull, hostDir});
    ::close(devNull);
    if (pid < 0) return std::nullopt;
    return WaitProcess(pid);
  }

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  pid_t pid = -1;
  if (devNull >= 0) {
    pid = StartProcess({program, argv, EnvironmentWithPath(path), devNull, out[1], out[1], hostDir});
    ::close(devNull);
  }
  ::close(out[1]);
  if (pid < 0) {
    ::close(out[0]);
    return std::nullopt;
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
