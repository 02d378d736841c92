// The safecopy program: the platform on the terminal, then BackUpDataFiles.
#include "platform/run_program.h"
#include "utilities/safecopy/backup.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, [](platform::Platform& pf, std::string_view commandLine) {
    safecopy::SafecopyState st;
    return safecopy::BackUpDataFiles(pf, st, commandLine);
  });
}
