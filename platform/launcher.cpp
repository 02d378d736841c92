/*
 * Turns a bare program name into a host path and gives up control by exception. Find tries the
 * program folder before the colon-separated search path; Start runs that lookup under the error
 * handler and throws the result, so the stack unwinds before the catcher replaces the process.
 */
#include "platform/launcher.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0 &&
         ::access(path.c_str(), X_OK) == 0;
}

std::string Join(const std::string& dir, std::string_view name) {
  std::string out = dir;
  if (!out.empty() && out.back() != '/') out += '/';
  out += name;
  return out;
}

}  // namespace

std::string Launcher::Find(std::string_view name) const {
  if (name.empty() || name.find('/') != std::string_view::npos) return "";
  if (!programDir_.empty()) {
    std::string beside = Join(programDir_, name);
    if (IsExecutableFile(beside)) return beside;
  }
  std::size_t start = 0;
  // "<=" also examines the text after the last colon; start then becomes size + 1, which ends the
  // loop.
  while (start <= searchPath_.size()) {
    std::size_t colon = searchPath_.find(':', start);
    if (colon == std::string::npos) colon = searchPath_.size();
    std::string dir = searchPath_.substr(start, colon - start);
    // An empty entry is skipped, not read as the current folder.
    if (!dir.empty()) {
      std::string candidate = Join(dir, name);
      if (IsExecutableFile(candidate)) return candidate;
    }
    start = colon + 1;
  }
  return "";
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
