#pragma once
// PC paths on the host: "C:\RACING\dog.dat", "tipsht\0315.MAT".
// "\" and "/" both separate; a drive letter maps to the host folder of the
// setting VUZO_DRIVE_<LETTER> (an unmapped drive is error 76); a path without
// a drive is relative to the current folder; trailing blanks of a name are
// dropped; every part is matched without regard to case against what exists
// (a new entry is made with the name as given).
#include <string>
#include <string_view>

#include "platform/settings.h"

namespace platform {

struct ResolvedPath {
  int error = 0;        // 0, or the PC error number (76 path not found, 64 bad name)
  std::string host;     // the host path (of the existing entry when one matches)
  bool exists = false;  // the last part exists
  bool isDir = false;   // and is a folder
};

class Paths {
 public:
  Paths(const Settings& settings, std::string currentDir)
      : settings_(settings), currentDir_(std::move(currentDir)) {}

  // Resolves a PC path. Every folder before the last part must exist.
  ResolvedPath Resolve(std::string_view pcPath) const;

  const std::string& CurrentDir() const { return currentDir_; }  // host path
  void SetCurrentDir(std::string hostDir) { currentDir_ = std::move(hostDir); }

 private:
  const Settings& settings_;
  std::string currentDir_;
};

}  // namespace platform
