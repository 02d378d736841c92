#pragma once
// The start-up of the utilities that work on a data path: the set number
// from default.fac and the command line, then factor.fil (file 4), the set
// and its data path, dog.dat (file 1) and dog.idx (file 2).
//
// These programs install no error handler: a failure here ends the program
// with its condition text ("Path not found" for a data folder that does not
// exist).
#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "utilities/common/utility_state.h"

namespace utilities {

// The set number a utility starts with: default.fac's record 1 (0 when the
// file is missing or empty; it is created empty), replaced by the command
// line's number when that is above 1 (rounded halves to even; beyond 16 bits
// set 1).
std::int16_t ReadStartingSet(platform::Platform& pf, std::string_view commandLine);

// factor.fil opened as file 4, FactorSetCount counted, CurrentSetNumber
// brought into range (beyond the last set, 0 or negative: set 1), the set
// read into CurrentFactorSet and DataPathPrefix derived from it. Opens
// neither dog file (safecopy's ReadBackupPath builds on this).
void LoadUtilitySet(platform::Platform& pf, UtilityState& st);

// LoadUtilitySet, then dog.dat as file 1 and dog.idx as file 2 under
// DataPathPrefix. Called at start-up and after every completed operation,
// when all files have been closed, with the same CurrentSetNumber.
void OpenUtilityFiles(platform::Platform& pf, UtilityState& st);

// Closes all files and starts vuzo: every utility's way back. Returns only
// when the start failed and an error handler went on.
void StartVuzo(platform::Platform& pf);

}  // namespace utilities
