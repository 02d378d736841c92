#pragma once
// The command interpreter: runs a command line through /bin/sh and waits for
// it, with the programs' own folder first on its PATH (an empty entry of
// PATH is the folder the command runs in); a line that holds nothing for the
// shell to interpret starts its program directly, as the shell would. What the command writes is shown
// on the Screen as the PC console would show it (UTF-8 or code-page-437
// bytes; basic ANSI colour, cursor-position and clear-screen sequences
// honoured). The command has no terminal of its own: its standard
// input is empty and its output goes to the Screen.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace platform {

// The words of `commandLine` when it holds nothing that a POSIX shell would
// interpret: words of letters, digits and - _ . / , : + @ % (and "=" after
// the first word) between blanks, the first of them neither a word the
// shell itself knows (a reserved word or a built-in command) nor a path.
// Otherwise nullopt: no quotes, escapes, redirections, pipes, separators,
// variables, wildcards, comments or assignments, and never an empty line.
std::optional<std::vector<std::string>> PlainCommandWords(std::string_view commandLine);

class Shell {
 public:
  Shell(Screen& screen, std::string programDir) : screen_(screen), programDir_(std::move(programDir)) {}

  // Runs `commandLine`; returns its exit status (-1 when it could not run).
  // `hostDir` is the folder it runs in.
  int Run(const std::string& commandLine, const std::string& hostDir);
  // What becomes of what a command writes: shown on the Screen, or
  // discarded (as the PC's "> nul" did).
  enum class Output { Shown, Discarded };
  // Runs a program with arguments, never re-parsed by a shell.
  int RunArgv(const std::vector<std::string>& argv, const std::string& hostDir,
              Output output = Output::Shown);

  // Tests: record the command lines instead of running them; `fake`, when
  // set, stands in for the command and may draw on the screen. Built into
  // platform_scripted (scripted_shell.cpp), which only tests link.
  void RecordOnly(std::function<void(const std::string&, Screen&)> fake = {});
  const std::vector<std::string>& Recorded() const { return recorded_; }
  // Tests: each argument vector of RunArgv, with its folder, handed to
  // `standIn`, which gives its exit status, instead of being run.
  void RecordArgv(std::function<int(const std::vector<std::string>&, const std::string&)> standIn);
  // Tests: every command run for real again.
  void RunForReal();

  const std::string& ProgramDir() const { return programDir_; }

 private:
  // The folders programs are looked for in: the programs' own, then PATH.
  std::string SearchPath() const;
  // Starts `program` with `argv` in `hostDir`, with `path` as its PATH, and
  // shows its output until it ends (or discards it): its exit status, or
  // nullopt when it could not be started.
  std::optional<int> Execute(const std::string& program, const std::vector<std::string>& argv,
                             const std::string& hostDir, const std::string& path, Output output);
  // Shows what the process writes to `fd` until every writer has closed it,
  // or until the process has ended and nothing more waits; the wait status
  // when it was seen to end.
  std::optional<int> ShowOutput(int fd, pid_t pid);
  Screen& screen_;
  std::string programDir_;
  // When set, takes every command line (arguments joined by blanks) in
  // place of running it, and gives its exit status.
  std::function<int(const std::string& commandLine)> standIn_;
  std::vector<std::string> recorded_;
  // When set, takes RunArgv's argument vectors in place of running them.
  std::function<int(const std::vector<std::string>&, const std::string&)> argvStandIn_;
};

// Renders command output onto the screen as the PC console shows it.
class AnsiRenderer {
 public:
  explicit AnsiRenderer(Screen& screen) : screen_(screen) {}
  void Feed(std::string_view bytes);

 private:
  void StartInTheScreensColours();
  void FlushText();  // prints the plain bytes gathered so far
  // Each takes in what `rest` begins with and returns the bytes it took,
  // or 0 when they are the incomplete start of a sequence or character.
  std::size_t Take(std::string_view rest);
  std::size_t Escape(std::string_view rest);     // ESC [ ... final, or ESC and one byte
  std::size_t Character(std::string_view rest);  // UTF-8, or a code-page-437 byte
  void Sequence(std::string_view params, char final);
  void Select(std::string_view params);  // ESC [ ... m
  void ApplyColours();
  void Glyph(std::uint8_t ch);  // a code-page-437 character as a glyph
  Screen& screen_;
  std::string pending_;   // an incomplete escape sequence or UTF-8 character
  std::string text_;      // plain bytes, printed together
  bool started_ = false;  // colours taken from the screen on the first Feed
  int fg_ = 7, bg_ = 0;   // 0-7 / 0-15 as selected, before bold
  bool bold_ = false, blink_ = false;
  int savedRow_ = 1, savedCol_ = 1;
};

}  // namespace platform
