#pragma once
// A file put in its place whole: written under a temporary name beside its
// target and then renamed over it, so that a failure or a kill part way
// leaves the target as it was.
#include <string>

#include "platform/files.h"

namespace utilities {

class Replacement {
 public:
  // The temporary is the target's name with ".tmp" added, in its folder.
  Replacement(platform::FileTable& files, std::string target);
  // Removes the temporary unless it was put in place: on every way out,
  // also while a failure ends the program.
  ~Replacement();
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  const std::string& Temporary() const { return temporary_; }
  // Writes `bytes` as the whole temporary (made, or emptied first) in one
  // write, under the lowest free file number, closed again; false when a
  // step had no effect.
  bool Write(const platform::Bytes& bytes);
  // The temporary over the target (FileTable::Replace); false when that had
  // no effect.
  bool PutInPlace();

 private:
  platform::FileTable& files_;
  std::string target_;
  std::string temporary_;
  bool placed_ = false;
};

}  // namespace utilities
