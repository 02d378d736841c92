#pragma once
// pinfirst: lists a greyhound's chain of race lines with their dog.dat
// record numbers, and makes the line chosen the first line of its index
// entry; the chosen line keeps the first line it replaced.
#include <string_view>

#include "platform/platform.h"
#include "utilities/common/name_search.h"

namespace utilities {

int PinfirstMain(platform::Platform& pf, std::string_view commandLine);

// The operation on the greyhound found (IndexBuffer, MatchRecord).
OperationEnd SetNewFirstLine(platform::Platform& pf, UtilityState& st);

}  // namespace utilities
