#pragma once
// Generated dog.idx and dog.dat for the data figures: `greyhounds` entries
// with two-word names, one race line each, and the last greyhound's chain of
// ten lines spread over dog.dat, opened as files 1 and 2 of a FileTable.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/folder_files.h"

namespace bench {

class DogFiles {
 public:
  explicit DogFiles(int greyhounds);

  platform::FileTable& Files() { return files_.Files(); }
  std::string Folder() const { return files_.Folder().Path().string(); }
  int Greyhounds() const { return greyhounds_; }
  // The name typed for the last greyhound: no earlier name contains it.
  const std::string& LastName() const { return lastName_; }
  // The record numbers of the last greyhound's chain, first line first.
  const std::vector<std::int32_t>& Chain() const { return chain_; }

 private:
  testing_support::FolderFiles files_;
  int greyhounds_;
  std::string lastName_;
  std::vector<std::int32_t> chain_;
};

// The seconds that `read` of the host's pread takes for the whole of `path`
// in runs of `runBytes` into one buffer: the floor of a scan of the file.
double ReadWholeFile(const std::string& path, std::size_t runBytes);

}  // namespace bench
