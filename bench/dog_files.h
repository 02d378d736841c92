#pragma once
// Generated dog.idx and dog.dat for the data figures: `greyhounds` entries
// with two-word names, one race line each, and the last greyhound's chain of
// ten lines spread over dog.dat, opened as files 1 and 2 of a FileTable.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "support/temp_folder.h"

namespace bench {

class DogFiles {
 public:
  explicit DogFiles(int greyhounds);

  platform::FileTable& Files() { return files_; }
  std::string Folder() const { return folder_.Path().string(); }
  int Greyhounds() const { return greyhounds_; }
  // The name typed for the last greyhound: no earlier name contains it.
  const std::string& LastName() const { return lastName_; }
  // The record numbers of the last greyhound's chain, first line first.
  const std::vector<std::int32_t>& Chain() const { return chain_; }

 private:
  testing_support::TempFolder folder_;
  int greyhounds_;
  std::string lastName_;
  std::vector<std::int32_t> chain_;
  platform::Settings settings_;
  platform::Errors errors_;
  platform::Paths paths_;
  platform::FileTable files_;
};

// The seconds that `read` of the host's pread takes for the whole of `path`
// in runs of `runBytes` into one buffer: the floor of a scan of the file.
double ReadWholeFile(const std::string& path, std::size_t runBytes);

}  // namespace bench
