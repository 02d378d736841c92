#pragma once
// The line printer. VUZO_PRINTER names a file to append to, or "|command"
// that receives each printout (what was printed up to a form feed, or up to
// the end of the program) on its standard input; unset, output is appended
// to "printer.txt" in the current folder. A printer that cannot be written
// raises 24 (not ready), or 27 when the device is out of space ("paper").
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace platform {

class Printer {
 public:
  Printer(Errors& errors, const Settings& settings, const Paths& paths)
      : errors_(errors), settings_(settings), paths_(paths) {}
  ~Printer();  // hands a pending printout to a "|command" printer

  // One print statement: the text as given (false when it was not printed).
  bool Print(std::string_view text);
  // Print, then a line end (CR LF).
  bool PrintLine(std::string_view text);
  // Printing at a column: blanks up to `col`, or a line end and blanks when
  // the print head already stands past it.
  bool Tab(int col);
  int Column() const { return column_; }  // the next column, from 1

 private:
  int Send(const std::string& bytes);  // 0 or the PC error number
  Errors& errors_;
  const Settings& settings_;
  const Paths& paths_;
  int column_ = 1;
  std::string pending_;  // for a command printer
};

}  // namespace platform
