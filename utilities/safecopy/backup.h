#pragma once
// The back-up: for each data set the user names, its dog.* files, packed by
// an outside archiver or as they are, are copied to the drive the user
// names; then vuzo starts again.
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "utilities/common/utility_state.h"

namespace safecopy {

// The utilities' variables; here DataPathPrefix is the set's data folder
// without the separator that ends its path ("" = the current folder).
struct SafecopyState : utilities::UtilityState {
  // HandleBackupError makes c:\dadodo once for a failing step; a second
  // failure ends the set's back-up while one is running.
  bool ArchiveFolderTried = false;
  bool BackingUpSet = false;
};

// The program's main routine.
int BackUpDataFiles(platform::Platform& pf, SafecopyState& st, std::string_view commandLine);

// factor.fil as file 4, set CurrentSetNumber (brought into range) and its
// data folder, ready for a change of folder; neither dog file is opened.
void ReadBackupPath(platform::Platform& pf, SafecopyState& st);

// A data path prefix as a folder to change into: without its last
// character when that is a separator, but a drive's root ("C:\") whole.
std::string BackupFolder(const std::string& prefix);

}  // namespace safecopy
