// The oldlines program: the platform on the terminal, then PrintArchivedLines.
#include "platform/run_program.h"
#include "utilities/oldlines/archived_lines.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, [](platform::Platform& pf, std::string_view) {
    oldlines::OldlinesState st;
    return oldlines::PrintArchivedLines(pf, st);
  });
}
