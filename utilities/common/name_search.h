#pragma once
// What pinfirst, unlist, linecheck and pinreset share after their start-up:
// the name prompt with its index search, and the loop that brings the
// prompt back after every operation.
#include <functional>
#include <string_view>

#include "platform/platform.h"
#include "utilities/common/utility_screen.h"
#include "utilities/common/utility_state.h"

namespace utilities {

enum class SearchOutcome { Empty, NotFound, Found };

// Prints `which`'s name prompt at its place and colours, reads a typed line
// and looks the greyhound up: the first index entry, in record order, whose
// 18-character name contains the line upper-cased. Found: SearchText,
// MatchRecord and IndexBuffer hold the search and the entry. Not found:
// ShowNameNotMatched. Empty: nothing was typed.
SearchOutcome FindGreyhoundInIndex(platform::Platform& pf, UtilityState& st, Utility which);

// "Name was not matched .... re-enter " at `which`'s not-found place in the
// colours in force, then one key.
void ShowNameNotMatched(platform::Platform& pf, Utility which);

// How a program's operation on a found greyhound ended.
enum class OperationEnd {
  Completed,  // all files closed: they are opened again
  Refused,    // nothing done, files left open
};

using Operation = std::function<OperationEnd(platform::Platform&, UtilityState&)>;

// The loop of the four name programs: the common screen and the name prompt;
// an empty name closes all files and starts vuzo; a name not found draws the
// screen again; a found one runs `operation`, and after a completed one
// OpenUtilityFiles opens the files again. Returns only when vuzo could not
// be started and an error handler went on.
void RunNameLoop(platform::Platform& pf, UtilityState& st, Utility which, const Operation& operation);

// A name program's main routine: its state, the start-up (ReadStartingSet,
// OpenUtilityFiles), then RunNameLoop. The exit code when it returns.
int RunNameProgram(platform::Platform& pf, std::string_view commandLine, Utility which,
                   const Operation& operation);

}  // namespace utilities
