#pragma once
// vuzo's program-wide error handler.
#include <functional>
#include <optional>

#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// Installs HandleRuntimeError as the program-wide handler.
void InstallRuntimeErrorHandler(platform::Platform& pf, VuzoState& st);
// The handler itself: shows the message, sets StatusCode, and answers next
// step or retry, or throws BackToMainMenu / EndProgram.
platform::Answer HandleRuntimeError(platform::Platform& pf, VuzoState& st, int error);

// Whether `error` is an open of the data files refused because another
// program of the system holds them.
bool DataFilesInUse(const platform::Platform& pf, int error);

// An operation's own handler: answers a failure, or nullopt to leave the
// operation.
using OwnHandler = std::function<std::optional<platform::Answer>(int error)>;
// Runs `operation` with `own` in front of the program-wide handler. When
// `own` leaves the operation, the rest of it is skipped and the failure
// reaches the program-wide handler as error 19, whatever its number was.
void RunWithOwnHandler(platform::Platform& pf, const OwnHandler& own, const std::function<void()>& operation);

}  // namespace vuzo
