#pragma once
// The archived-lines printout: every record of c:\dadodo\raceline.old whose
// name contains the typed text goes to the printer, then the career totals
// of the last one printed and a form feed; the program then ends. An empty
// name starts vuzo.
#include <string>

#include "platform/platform.h"

namespace oldlines {

inline constexpr int kArchiveFile = 3;

struct OldlinesState {
  std::string SearchText;  // the typed name, upper case
};

// The program's main routine.
int PrintArchivedLines(platform::Platform& pf, OldlinesState& st);

}  // namespace oldlines
