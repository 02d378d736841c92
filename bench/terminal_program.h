#pragma once
// A program of the build run on an 80x25 pseudo-terminal of its own, as a
// user's terminal would run it, for the figures of start, menu passes and
// memory. Times are taken from just before the program is started.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// The folder of the suite's own executable, where the build puts every
// program.
std::string ProgramFolder();

// Seconds from the start of `program` in `folder` to the last byte of its
// first frame (negative when it failed); the program is then ended.
double FirstFrame(const std::string& program, const std::string& marker, const std::string& folder);

// vuzo, and the text that its main menu writes among the last.
inline constexpr char kVuzo[] = "vuzo";
inline constexpr char kVuzoMenuMarker[] = "v2.0";
// The bare program, and the text of its screen.
inline constexpr char kBareScreen[] = "bench_bare_screen";
inline constexpr char kBareMarker[] = "BARE SCREEN";

class TerminalProgram {
 public:
  // Starts `program` of the build in `folder`, with the terminal type
  // xterm-256color, a UTF-8 locale and the build's folder first on PATH.
  TerminalProgram(const std::string& program, const std::string& folder);
  ~TerminalProgram();  // ends the program if it still runs
  TerminalProgram(const TerminalProgram&) = delete;
  TerminalProgram& operator=(const TerminalProgram&) = delete;

  // Seconds from the start to the last byte of the first frame: the program
  // has written `marker` and then nothing for a while. Negative when it
  // ended or stayed silent first.
  double WaitForFrame(std::string_view marker);
  // Types `keys` and returns the seconds until the program has ended and
  // closed its terminal (negative when it does not end).
  double TypeUntilEnd(std::string_view keys);
  // The program's peak resident memory so far, in bytes (0 when unknown).
  double PeakMemory() const;

 private:
  // Reads what the program wrote within `timeoutMs`; false at its end.
  bool Read(int timeoutMs);

  pid_t pid_ = -1;
  int master_ = -1;
  bool ended_ = false;
  std::string output_;
  std::chrono::steady_clock::time_point started_, lastByte_;
};

}  // namespace bench
