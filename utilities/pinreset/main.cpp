// The pinreset program: the platform on the terminal, then its main routine.
#include "platform/run_program.h"
#include "utilities/pinreset/pinreset.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, utilities::PinresetMain); }
