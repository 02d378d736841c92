/*
 * Turns a numbered failure into a decision to repeat, skip or end. Attempt passes each nonzero
 * result to Raise, which asks the newest handler on the stack; the busy flag makes a failure
 * inside a handler end the program instead of recursing. What a handler throws passes through both
 * uncaught.
 */
#include "platform/errors.h"

#include <map>

namespace platform {

std::string ConditionText(int error) {
  static const std::map<int, const char*> kTexts = {
      {1, "NEXT without FOR"},
      {2, "Syntax error"},
      {3, "RETURN without GOSUB"},
      {4, "Out of DATA"},
      {5, "Illegal function call"},
      {6, "Overflow"},
      {7, "Out of memory"},
      {9, "Subscript out of range"},
      {10, "Duplicate definition"},
      {11, "Division by zero"},
      {13, "Type mismatch"},
      {14, "Out of string space"},
      {16, "String formula too complex"},
      {19, "No RESUME"},
      {20, "RESUME without error"},
      {24, "Device timeout"},
      {25, "Device fault"},
      {27, "Out of paper"},
      {50, "FIELD overflow"},
      {51, "Internal error"},
      {52, "Bad file name or number"},
      {53, "File not found"},
      {54, "Bad file mode"},
      {55, "File already open"},
      {57, "Device I/O error"},
      {58, "File already exists"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {63, "Bad record number"},
      {64, "Bad file name"},
      {67, "Too many files"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {72, "Disk-media error"},
      {74, "Rename across disks"},
      {75, "Path/File access error"},
      {76, "Path not found"},
  };
  auto it = kTexts.find(error);
  return it == kTexts.end() ? "Unprintable error" : it->second;
}

// Retry runs `op` again from its start, with no limit on the rounds, so `op` must set up afresh
// whatever an earlier try changed.
bool Errors::Attempt(const std::function<int()>& op) {
  for (;;) {
    int e = op();
    if (e == 0) return true;
    if (Raise(e) == Answer::NextStep) return false;
  }
}

Answer Errors::Raise(int error) {
  if (stack_.empty() || busy_) throw EndProgram{1, ConditionText(error)};
  struct Busy {
    Errors& e;
    explicit Busy(Errors& x, int error) : e(x) {
      e.busy_ = true;
      e.current_ = error;
    }
    // Runs on a throw as well; were the flag left set, the next failure would end the program
    // without asking a handler.
    ~Busy() { e.busy_ = false; }
  } busy(*this, error);
  // Copy: the handler may push or pop (a scoped handler's operation ending).
  Handler h = stack_.back();
  return h(error);
}

// Replaces only the bottom entry, so handlers pushed above it stay in force.
void Errors::Install(Handler handler) {
  if (stack_.empty()) stack_.push_back(std::move(handler));
  else stack_.front() = std::move(handler);
}
void Errors::Push(Handler handler) { stack_.push_back(std::move(handler)); }
// Drops the newest entry, whichever it is, so pops must mirror pushes in reverse order.
void Errors::Pop() {
  if (!stack_.empty()) stack_.pop_back();
}

}  // namespace platform
