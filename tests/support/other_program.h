#pragma once
// Another program of the system on a test's folder: a file table of its own
// that holds the folder's dog.dat and dog.idx as every program of the system
// opens them, until Release (that program's end).
#include <filesystem>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace testing_support {

class OtherProgram {
 public:
  explicit OtherProgram(const std::filesystem::path& folder);
  void Release() { files_.CloseAll(); }

 private:
  platform::Settings settings_;
  platform::Errors errors_;
  platform::Paths paths_;
  platform::FileTable files_;
};

}  // namespace testing_support
