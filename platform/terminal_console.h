#pragma once
// The terminal backend: renders the Screen on the real terminal with
// ncursesw and decodes the terminal's bytes into PC key texts. It restores
// the terminal on every way out: destruction, std::terminate, and every
// signal that ends the program by default.
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <termios.h>

#include "platform/console.h"
#include "platform/screen.h"
#include "platform/terminal_keys.h"

namespace platform {

// What was last sent to the terminal, cell by cell, so that a frame sends
// only the cells that changed.
class SentCells {
 public:
  // Calls put(row, col, cell) for every cell of `screen` that differs from
  // what was sent before (every cell after Invalidate), and remembers them.
  template <typename Put>
  void Update(const Screen& screen, Put&& put) {
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 1; c <= kCols; ++c) {
        const Cell& cell = screen.At(r, c);
        Cell& sent = sent_[static_cast<std::size_t>((r - 1) * kCols + (c - 1))];
        if (valid_ && sent == cell) continue;
        put(r, c, cell);
        sent = cell;
      }
    }
    valid_ = true;
  }
  // The terminal's picture is lost (resize, message shown): send all again.
  void Invalidate() { valid_ = false; }

 private:
  std::array<Cell, kRows * kCols> sent_{};
  bool valid_ = false;
};

// Where the backend talks to. The process's terminal is standard input and
// output; tests pass a pseudo-terminal.
struct TerminalStreams {
  std::FILE* out = nullptr;
  std::FILE* in = nullptr;
  std::string termType;        // empty: $TERM
  bool handleSignals = false;  // restore the terminal on signals and terminate
  int escDelayMs = -1;         // the wait after a lone Esc; below 0: $ESCDELAY
};

// The wait after a lone Esc for the rest of a key's sequence that the
// ESCDELAY setting asks for, as curses programs take it: a whole number of
// milliseconds (at most a minute). 50 when it is unset or no such number.
int EscapeDelayMs(const char* setting);

class TerminalConsole : public Console {
 public:
  // The process's terminal. Throws std::runtime_error with a clear message
  // when standard input or output is no terminal, or the terminal type is
  // unknown or cannot place the cursor. `programName` is the running
  // program, as the message on a terminal too small names it.
  explicit TerminalConsole(std::string programName);
  TerminalConsole(std::string programName, const TerminalStreams& streams);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Shows the screen (only what changed), then waits up to about 30 ms for
  // a key; after the start of a sequence, up to the Esc delay for its rest.
  // While the terminal is too small it shows a message instead and gives no
  // key; Esc or Ctrl-C there ends the program (EndProgram).
  std::optional<std::string> Poll(const Screen& screen) override;
  void Beep() override;
  void Pause(const Screen& screen, int milliseconds) override;
  // Shows the screen as it stands without reading keys: the last picture
  // before the terminal is given back.
  void Show(const Screen& screen);

  // The terminal's key table (built-in forms and the terminfo strings).
  const TerminalKeyTable& KeyTable() const { return table_; }

 private:
  struct Curses;
  void Open(const TerminalStreams& streams);
  // Curses on the terminal of `term`; a type that is unknown or cannot place
  // the cursor is refused, the terminal left in its `saved` modes.
  void StartCurses(const std::string& term, const TerminalStreams& streams, const struct termios* saved);
  // The message shown instead of the screen while the terminal is too small.
  void ShowTooSmall();
  bool CheckSize();
  void Render(const Screen& screen);
  bool ReadInput(int timeoutMs);
  // The next key typed: what the decoder holds, else what comes within the
  // waits of Poll.
  std::optional<std::string> ReadKey();

  std::string programName_;
  std::unique_ptr<Curses> curses_;
  TerminalKeyTable table_;
  TerminalKeyDecoder decoder_{table_};
  SentCells sent_;
  int escDelayMs_ = 50;
  int inFd_ = -1;
  int outFd_ = -1;
  int rows_ = 0, cols_ = 0;
  bool tooSmallShown_ = false;
  int cursorShown_ = -1;  // curses cursor state last set (-1 unknown)
};

}  // namespace platform
