// The manview program: the platform on the terminal, then ViewManual.
#include "platform/run_program.h"
#include "utilities/manview/manual_viewer.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, [](platform::Platform& pf, std::string_view) {
    manview::ManviewState st;
    return manview::ViewManual(pf, st);
  });
}
