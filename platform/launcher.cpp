/*
 * Turns a program name into a host path and hands a successful start over as an exception.
 */
#include "platform/launcher.h"

namespace platform {

std::string Launcher::Find(std::string_view name) const {
  // The current folder is read at each call because SetCurrentDir can change it.
  return FindProgram(name, searchPath_, paths_.CurrentDir());
}

void Launcher::Start(std::string_view name) {
  std::string found;
  bool ok = errors_.Attempt([&]() -> int {
    found = Find(name);
    return found.empty() ? err::kFileNotFound : 0;
  });
  if (!ok) return;
  throw ProgramStart{std::string(name), found};
}

}  // namespace platform
