#pragma once
// Opening of the data files for the set in use.
#include <string>

#include "platform/platform.h"
#include "vuzo/frame/vuzo_state.h"

namespace vuzo {

inline constexpr int kDogDatFile = 1;
inline constexpr int kDogIdxFile = 2;
inline constexpr int kFactorFile = 3;
inline constexpr int kMaskFile = 9;

// factor.fil, the set in use, DataPathPrefix, dog.dat, dog.idx and the masks.
void OpenDataFiles(platform::Platform& pf, VuzoState& st);
// The data path rule: the field cut after its last character that is neither
// a blank nor NUL; "" when that leaves fewer than three characters.
std::string DerivePathPrefix(const std::string& dataPath);
// Reopens dog.dat (file 1) / dog.idx (file 2) under DataPathPrefix, as the
// race-line entry and correction do after their writes.
bool ReopenDogDat(platform::Platform& pf, VuzoState& st);
bool ReopenDogIdx(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
