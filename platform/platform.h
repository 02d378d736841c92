#pragma once
// Everything a program of the system stands on, in place of the PC platform.
// Each program's main routine takes a Platform&, so that tests can run a
// whole program in-process on a ScriptedConsole in a temporary folder.
#include <string>
#include <string_view>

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
  // Placing the cursor, two ways. The programs' operations place it here:
  // a place off the screen raises error 5 (illegal function call) to the
  // handler in force, and when the handler goes on to the next step the
  // cursor stays where it was. Screen::Locate answers false instead and
  // raises nothing: it is for code that already knows the place is on the
  // screen, or must not raise (the screen library, the console backends).
  void Locate(int row, int col);
  // Locate, then Print or PrintLine there: after a Locate that had no
  // effect the text goes where the cursor stood.
  void PrintAt(int row, int col, std::string_view text);
  void PrintLineAt(int row, int col, std::string_view text);

 private:
  std::string fixedDate_;
};

}  // namespace platform
