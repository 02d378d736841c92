#pragma once
// linecheck: rebuilds a greyhound's chain from the records themselves.
// Keeping the first line that the index names, it links every later dog.dat
// record whose name is exactly the index name, in record order, and ends the
// chain at the last of them.
#include <string_view>

#include "platform/platform.h"
#include "utilities/common/name_search.h"

namespace utilities {

int LinecheckMain(platform::Platform& pf, std::string_view commandLine);

// The operation on the greyhound found (IndexBuffer). Refused, with nothing
// written, when the first line is no line of this greyhound.
OperationEnd RebuildChain(platform::Platform& pf, UtilityState& st);

}  // namespace utilities
