#pragma once
// The copy of a set's files to the drive: each file is written beside its
// copy there under a temporary name, and only when every one is written are
// they put in the places of the copies, so that a failure leaves the drive's
// previous back-up as it was.
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace safecopy {

// How a copy to the drive failed.
struct CopyFailure {
  int error = 0;          // the PC error number of the first failure
  std::string file;       // the file it failed at
  bool driveKept = true;  // no copy on the drive was replaced
};

// Copies the files `names` of the current folder into the folder `drive`
// names ("A:", "C:\BACKUP"); nullopt when every one is in place. The
// failures stay here: a failed copy is an outcome of the back-up, not a
// run-time error.
std::optional<CopyFailure> CopyToDrive(platform::Platform& pf, const std::vector<std::string>& names,
                                       const std::string& drive);

}  // namespace safecopy
