/*
 * Opens a pseudo-terminal master, unlocks its slave, notes the slave's name and sets the window
 * size through the master.
 */
#include "support/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace testing_support {

PseudoTerminal OpenPseudoTerminal(int rows, int cols) {
  PseudoTerminal pt;
  pt.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  EXPECT_GE(pt.master, 0);
  // EXPECT_GE records the failure but does not leave the function, so this return keeps the later
  // calls off descriptor -1.
  if (pt.master < 0) return pt;
  EXPECT_EQ(::grantpt(pt.master), 0);
  EXPECT_EQ(::unlockpt(pt.master), 0);
  if (const char* name = ::ptsname(pt.master)) pt.slaveName = name;
  EXPECT_FALSE(pt.slaveName.empty());
  SetWindowSize(pt.master, rows, cols);
  return pt;
}

void SetWindowSize(int fd, int rows, int cols) {
  struct winsize ws {};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  ::ioctl(fd, TIOCSWINSZ, &ws);
}

}  // namespace testing_support
