// The patedit program: the platform on the terminal, then EditPickMasks.
#include "platform/run_program.h"
#include "utilities/patedit/mask_editor.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, [](platform::Platform& pf, std::string_view) {
    patedit::PateditState st;
    return patedit::EditPickMasks(pf, st);
  });
}
