#pragma once
// The outside archivers of the back-up: how each is run and what its
// archives are called.
#include <string>
#include <vector>

namespace safecopy {

struct Archiver {
  char letter;          // the answer that chooses it
  const char* message;  // shown while it runs
  const char* program;  // looked up on PATH
  const char* pattern;  // the archives it writes, for the copy
  // The argument vector that packs `files` into the archive `name` (without
  // its extension).
  std::vector<std::string> Arguments(const std::string& name, const std::vector<std::string>& files) const;
};

// The archiver of an answer's first letter (either case), or nullptr.
const Archiver* ArchiverFor(char letter);

}  // namespace safecopy
