// The vuzo program: the platform on the terminal, then StartUp.
#include "platform/run_program.h"
#include "vuzo/frame/start_up.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, [](platform::Platform& pf, std::string_view commandLine) {
    vuzo::VuzoState state;
    return vuzo::StartUp(pf, state, commandLine);
  });
}
