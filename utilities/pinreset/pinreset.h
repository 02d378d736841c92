#pragma once
// pinreset: sets a greyhound's first race line back to its oldest line in
// dog.dat, so that a chain whose start pinfirst moved forward is reached
// again from the beginning. Only the index entry is written.
#include <string_view>

#include "platform/platform.h"
#include "utilities/common/name_search.h"

namespace utilities {

int PinresetMain(platform::Platform& pf, std::string_view commandLine);

// The operation on the greyhound found (IndexBuffer, MatchRecord).
OperationEnd ResetFirstLine(platform::Platform& pf, UtilityState& st);

}  // namespace utilities
