#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test is done. Every test that needs files
// of its own takes one.
#include <filesystem>
#include <string>

#include "platform/bytes.h"

namespace testing_support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

  // Files of the folder, byte for byte: a missing file reads as no bytes;
  // writing makes the folders on the way.
  platform::Bytes ReadFile(const std::string& relative) const;
  void WriteFile(const std::string& relative, const platform::Bytes& bytes) const;
  bool FileExists(const std::string& relative) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
