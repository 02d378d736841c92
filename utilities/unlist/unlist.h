#pragma once
// unlist: removes a greyhound from the index after a one-key confirmation.
// The entry's name becomes 18 asterisks and the greyhound's first line gets
// an asterisk in the last place of its name; the lines stay in dog.dat.
#include <string_view>

#include "platform/platform.h"
#include "utilities/common/name_search.h"

namespace utilities {

int UnlistMain(platform::Platform& pf, std::string_view commandLine);

// The operation on the greyhound found (IndexBuffer, MatchRecord). Any key
// but a capital "Y" closes all files and ends the program, nothing written.
OperationEnd RemoveGreyhound(platform::Platform& pf, UtilityState& st);

}  // namespace utilities
