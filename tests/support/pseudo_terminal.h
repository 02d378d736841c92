#pragma once
// Pseudo-terminals for the tests that run the terminal console or a whole
// program on a terminal of their own.
#include <string>

namespace testing_support {

struct PseudoTerminal {
  int master = -1;        // -1 when none could be opened
  std::string slaveName;  // empty when none could be opened
};

// Opens a pseudo-terminal's master (read and write, not as the controlling
// terminal, closed in a program that a child process executes), ready for
// its slave to be opened, with a window of `rows` x `cols`. Each step that
// fails is a test failure.
PseudoTerminal OpenPseudoTerminal(int rows = 25, int cols = 80);

// Sets the window size of the terminal behind `fd`.
void SetWindowSize(int fd, int rows, int cols);

}  // namespace testing_support
