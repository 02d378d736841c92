// The unlist program: the platform on the terminal, then its main routine.
#include "platform/run_program.h"
#include "utilities/unlist/unlist.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, utilities::UnlistMain); }
