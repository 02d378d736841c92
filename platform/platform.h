#pragma once
// Everything a program of the system stands on, in place of the PC platform.
// Each program's main routine takes a Platform&, so that tests can run a
// whole program in-process on a ScriptedConsole in a temporary folder.
#include <string>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/shell.h"

namespace platform {

struct PlatformConfig {
  Settings settings;
  std::string currentDir;  // host folder that PC paths without a drive use
  std::string programDir;  // host folder of the system's programs
  std::string searchPath;  // PATH for program starts
  std::string fixedDate;   // "MM-DD-YYYY" for tests; empty = the system date
};

class Platform {
 public:
  Platform(Console& console, PlatformConfig config);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Console& console;
  Settings settings;
  Screen screen;
  Errors errors;
  Paths paths;
  FileTable files;
  Printer printer;
  Shell shell;
  Launcher launcher;
  Keyboard keyboard;

  // The system date as "MM-DD-YYYY".
  std::string Date() const;
  // Rings the bell.
  void Beep() { console.Beep(); }
  // Shows the screen and waits about `milliseconds`.
  void Pause(int milliseconds) { console.Pause(screen, milliseconds); }
  // Locate raising error 5 for a place outside the screen.
  void Locate(int row, int col);

 private:
  std::string fixedDate_;
};

}  // namespace platform
