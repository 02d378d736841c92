#pragma once
// Numbered run-time errors and the handler in force.
//
// Every failing platform operation raises its PC error number through
// Errors::Attempt. The handler in force answers Retry (the operation is done
// again) or NextStep (the operation returns having had no effect); it may
// instead throw BackToMainMenu, which only a main-menu loop catches, or
// EndProgram. With no handler installed, or while a handler is at work, a
// failure ends the program with its condition text.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// PC error numbers met by the system.
namespace err {
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kNoResume = 19;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIOError = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace err

// The condition text of an error number ("File not found"); "Unprintable
// error" for a number the PC runtime has no text for.
std::string ConditionText(int error);

enum class Answer { Retry, NextStep };

// Thrown by a handler to abandon every running operation up to the main-menu
// loop. Objects that an operation owns (its files) are released on the way.
struct BackToMainMenu {};

// Ends the running program. `message` is shown after the terminal is
// restored (the condition text of an unhandled failure), empty for none.
struct EndProgram {
  int exitCode = 0;
  std::string message;
};

using Handler = std::function<Answer(int error)>;

class Errors {
 public:
  // Runs `op` (which returns 0 on success or a PC error number) until it
  // succeeds or the handler answers NextStep. True when it succeeded.
  bool Attempt(const std::function<int()>& op);

  // Raises `error` to the handler in force and returns its answer.
  Answer Raise(int error);

  // The number of the failure being handled (0 when none is).
  int CurrentError() const { return current_; }

  // The program-wide handler (installed once); scoped handlers stack on it.
  void Install(Handler handler);
  void Push(Handler handler);
  void Pop();
  bool HandlerInstalled() const { return !stack_.empty(); }

 private:
  std::vector<Handler> stack_;
  int current_ = 0;
  bool busy_ = false;
};

// A handler in force for the lifetime of one operation.
class ScopedHandler {
 public:
  ScopedHandler(Errors& errors, Handler handler) : errors_(errors) { errors_.Push(std::move(handler)); }
  ~ScopedHandler() { errors_.Pop(); }
  ScopedHandler(const ScopedHandler&) = delete;
  ScopedHandler& operator=(const ScopedHandler&) = delete;

 private:
  Errors& errors_;
};

}  // namespace platform
