#pragma once
// default.fac: one 2-byte record, the default factor set number.
#include <cstdint>

#include "platform/files.h"

namespace data {

inline constexpr char kDefaultSetFileName[] = "default.fac";

// Record 1 (0 for a missing or empty file, which is created empty); each
// access takes the next free file number, opens the file and closes it.
std::int16_t ReadDefaultSetNumber(platform::FileTable& files);
void WriteDefaultSetNumber(platform::FileTable& files, std::int16_t setNumber);

}  // namespace data
