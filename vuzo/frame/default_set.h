#pragma once
// default.fac: one 2-byte record, the default factor set number.
#include <cstdint>

#include "platform/platform.h"

namespace vuzo {

// Record 1 (0 for a missing or empty file, which is created empty); each
// access takes the next free file number, opens the file and closes it.
std::int16_t ReadDefaultSetNumber(platform::Platform& pf);
void WriteDefaultSetNumber(platform::Platform& pf, std::int16_t number);

}  // namespace vuzo
