#include "vuzo/frame/utilities_menu.h"

#include <string>

#include "screenlib/keys.h"
#include "vuzo/racelines/names_list.h"

namespace vuzo {
namespace {

// The program each entry letter starts ("" for none).
const char* ProgramOf(char letter) {
  switch (letter) {
    case 'A': return "linecheck";
    case 'B': return "pinfirst";
    case 'C': return "pinreset";
    case 'D': return "unlist";
    case 'E': return "archive";
    case 'F': return "safecopy";
    case 'G': return "rebuild";
    case 'H': return "oldlines";
    case 'J': return "patedit";
    default: return "";
  }
}

}  // namespace

void RunUtilitiesMenu(platform::Platform& pf, VuzoState& st) {
  std::string key = screenlib::WaitKey(pf);
  if (key.size() != 1) return;
  char letter = key[0];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter == 'I') {
    ShowNameList(pf, st);
    return;
  }
  std::string program = ProgramOf(letter);
  // A program that cannot be found raises error 53; the handler shows its
  // message and the menu returns with every file still open.
  if (!program.empty()) pf.launcher.Start(program);
}

}  // namespace vuzo
